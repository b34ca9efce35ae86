#pragma once
// One dietary requirement category as the dietary screen holds it, with the
// guests filed under it (DietaryCategories and DietGuests rows).

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CDietGuestRow {
public:
    void SetFields(int id, int guestId, const CString& guestName, const CString& notes);

    std::int32_t m_ID = 0;
    bool m_Selected = false;
    bool m_Hover = false;
    CString m_Notes;
    std::int32_t m_GuestID = 0;
    CString m_GuestName;
};

class CDietCategoryRow {
public:
    CDietCategoryRow() = default;
    CDietCategoryRow(const CDietCategoryRow& other) { *this = other; }
    // Two rows trading places: the box position and hover stay with the
    // place in the list.
    CDietCategoryRow& operator=(const CDietCategoryRow& other);

    // The category's fields, then its guests in order (from ReadShownGuests).
    void SetFields(int id, const CString& title, const CString& notes, std::vector<CDietGuestRow> guests);
    // Every category's guests in one read, by category id, each in its
    // order, leaving out guests who declined and rows whose guest is gone.
    // A failed read keeps the rows read so far.
    static std::unordered_map<int, std::vector<CDietGuestRow>> ReadShownGuests();
    // Every row of the category, declined guests included.
    void ReloadGuests();
    // The box height: 19 a guest row plus 27, or 46 with no guests.
    int BoxHeight() const { return m_GuestCount > 0 ? 19 * m_GuestCount + 27 : 46; }

    std::int32_t m_ID = 0;
    CString m_Title;
    bool m_Selected = false;
    CString m_Notes;
    std::int32_t m_Top = 0;
    std::int32_t m_Bottom = 0;
    std::int32_t m_GuestCount = 0;
    bool m_Hover = false;
    CArray<CDietGuestRow> m_Guests;
};
