/*
 * Maps main meal options to their drop-down texts, and guests to their options. Load reads the
 * per-head items that hold options 1 to 6, keeps one chosen-guests text per option, then indexes
 * each guest under the lowest option that chose it. OptionOf and ChosenGuestsOf answer from that
 * state, so Load must run first and again after the items change.
 */
#include "plan/catering/CMainMealOptions.h"

#include "plan/catering/CCateringItem.h"
#include "plan/catering/CChosenGuests.h"
#include "plan/PlanRows.h"
#include "data/DatabaseRoutines.h"

namespace {

// Indexed by option; entry 0 is the text for no main meal.
const char* const kTexts[CMainMealOptions::kCount + 1] = {
    "This is not a main meal",
    "Main meal <adult>",
    "Main meal vegetarian <adult>",
    "Main meal special requirements <adult>",
    "Main meal <child>",
    "Main meal vegetarian <child>",
    "Main meal special requirements <child>",
};

} // namespace

CString CMainMealOptions::Text(int option)
{
    // An option outside 0 to 6 shows the text of option 0.
    return (option >= 0 && option <= kCount) ? CString(kTexts[option]) : CString(kTexts[0]);
}

int CMainMealOptions::FromText(const CString& text)
{
    // Starts at 1, so both the text of option 0 and any unknown text give kNone.
    for (int option = 1; option <= kCount; ++option)
        if (text == kTexts[option])
            return option;
    return kNone;
}

bool CMainMealOptions::ReadMealNames(std::vector<CString>& names)
{
    // Ordered by ID, which is the order the items were added.
    return ReadPlanRows("SELECT Name FROM CateringItems WHERE Type=? AND MainMealOption BETWEEN 1 AND 6 ORDER BY ID",
                        {CCateringItem::kPerHead}, names,
                        [](const CDbRecordset& row) { return ReadFieldString(row, "Name"); });
}

bool CMainMealOptions::Load(CDbConnection& connection)
{
    // Cleared before the read, so a failed read leaves nothing from an earlier load.
    for (CString& chosen : m_ChosenGuests)
        chosen.Empty();
    m_OptionOf.clear();
    CDbRecordset rs;
    try {
        rs.Open(connection, "SELECT * FROM CateringItems WHERE Type=? AND MainMealOption BETWEEN 1 AND 6 "
                            "ORDER BY MyIndex",
                {CCateringItem::kPerHead});
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The SQL keeps option within 1 to 6, so it indexes the array safely. The slot takes the
        // first item in MyIndex order whose chosen guests are not empty.
        int option = ReadFieldInt(rs, "MainMealOption");
        // The first item of an option holds it; a second is never written.
        if (m_ChosenGuests[static_cast<size_t>(option)].IsEmpty())
            m_ChosenGuests[static_cast<size_t>(option)] = ReadFieldString(rs, "ChosenGuests");
    }
    // Lowest option first, so a guest chosen by two keeps the lower.
    for (int option = 1; option <= kCount; ++option)
        for (int guest : ChosenGuests::Members(m_ChosenGuests[static_cast<size_t>(option)]))
            m_OptionOf.emplace(guest, option);
    // emplace never overwrites an existing key, so with options walked upward a guest keeps the
    // first, lowest option found.
    return true;
}

int CMainMealOptions::OptionOf(int guestId) const
{
    auto found = m_OptionOf.find(guestId);
    return found == m_OptionOf.end() ? kNone : found->second;
}

const CString& CMainMealOptions::ChosenGuestsOf(int option) const
{
    static const CString none;
    // Gives a static empty text for an option out of range, so the returned reference stays valid
    // after the call.
    return (option >= 1 && option <= kCount) ? m_ChosenGuests[static_cast<size_t>(option)] : none;
}
