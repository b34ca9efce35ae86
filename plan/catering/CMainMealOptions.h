#pragma once
// The main meal options of the per-head catering items: 0 (not a main
// meal) and 1 to 6, each held by at most one item. A guest's option is the
// lowest whose per-head item has chosen the guest, else 0. Only per-head
// items count: a stored option on an item of another charge type (one that
// was per head once) names no one's meal.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <array>
#include <unordered_map>
#include <vector>

class CMainMealOptions {
public:
    static constexpr int kNone = 0;
    static constexpr int kCount = 6; // options 1 to 6

    // The drop-down text of an option 0 to 6 ("Main meal <adult>", ...).
    static CString Text(int option);
    // The option a drop-down text chooses; any other text is 0.
    static int FromText(const CString& text);

    // The names of the per-head items that hold an option, in the order
    // they were added; false when the read failed (logged; those read
    // before stay).
    static bool ReadMealNames(std::vector<CString>& names);

    // Reads the per-head items that hold an option. False when the read
    // failed (every guest then has 0).
    bool Load(CDbConnection& connection);
    // The lowest option whose item has chosen the guest, else 0.
    int OptionOf(int guestId) const;
    // The chosen guests of an option's item; empty when no item holds it.
    const CString& ChosenGuestsOf(int option) const;

private:
    std::array<CString, kCount + 1> m_ChosenGuests; // by option; [0] unused
    std::unordered_map<int, int> m_OptionOf;        // guest -> its lowest option
};
