/*
 * Rows of the diet list: a category row holds its guest rows and their count. Guest rows are read
 * from DietGuests, either all at once grouped by category for guests not declined, or per category
 * by ReloadGuests.
 */
#include "guests/CDietCategoryRow.h"

#include "data/DatabaseRoutines.h"

void CDietGuestRow::SetFields(int id, int guestId, const CString& guestName, const CString& notes)
{
    m_ID = id;
    m_GuestID = guestId;
    m_GuestName = guestName;
    m_Notes = notes;
    // A row newly filled from data starts unselected.
    m_Selected = false;
}

CDietCategoryRow& CDietCategoryRow::operator=(const CDietCategoryRow& other)
{
    // Without this check, RemoveAll would empty the source before its guests were copied.
    if (this == &other)
        return *this;
    m_ID = other.m_ID;
    m_Title = other.m_Title;
    m_Selected = other.m_Selected;
    m_Notes = other.m_Notes;
    m_Guests.RemoveAll();
    for (int i = 0; i < other.m_Guests.GetSize(); ++i) {
        CDietGuestRow row = other.m_Guests[i];
        // Hover is cleared in each copied guest; selection is copied as it stands.
        row.m_Hover = false;
        m_Guests.Add(row);
    }
    // The count is taken from the copied rows, not from the source's count.
    m_GuestCount = static_cast<int>(m_Guests.GetSize());
    return *this;
}

namespace {

CDietGuestRow RowFrom(const CDbRecordset& rows)
{
    CDietGuestRow row;
    row.SetFields(ReadFieldInt(rows, "ID"), ReadFieldInt(rows, "GuestID"), ReadFieldString(rows, "GuestName"),
                  ReadFieldString(rows, "MyNotes"));
    return row;
}

} // namespace

void CDietCategoryRow::SetFields(int id, const CString& title, const CString& notes, std::vector<CDietGuestRow> guests)
{
    m_ID = id;
    m_Title = title;
    m_Notes = notes;
    m_Selected = false;
    // The guests are moved out of the by-value vector and added to those already held.
    for (CDietGuestRow& guest : guests)
        m_Guests.Add(std::move(guest));
    m_GuestCount = static_cast<int>(m_Guests.GetSize());
}

// Returns a map from category id to guest rows, each list in MyIndex order with ID breaking ties.
// A guest with no status is kept, since IFNULL turns it into an empty string that is not
// 'Declined'.
std::unordered_map<int, std::vector<CDietGuestRow>> CDietCategoryRow::ReadShownGuests()
{
    std::unordered_map<int, std::vector<CDietGuestRow>> byCategory;
    try {
        // The status compares case for case, whatever the column's collation.
        CDbRecordset rows;
        rows.Open(g_MainConnection,
                  "SELECT d.* FROM DietGuests d JOIN Guests g ON g.ID = d.GuestID "
                  "WHERE IFNULL(g.InvitationStatus, '') <> 'Declined' COLLATE BINARY "
                  "ORDER BY d.CategoryID, d.MyIndex, d.ID");
        for (; !rows.IsEOF(); rows.MoveNext())
            byCategory[ReadFieldInt(rows, "CategoryID")].push_back(RowFrom(rows));
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the guests read so far stay
    }
    return byCategory;
}

void CDietCategoryRow::ReloadGuests()
{
    // Guest rows and count are cleared first, so after a database error only the rows read before
    // it remain, and the count matches them.
    m_Guests.RemoveAll();
    m_GuestCount = 0;
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, "SELECT * FROM DietGuests WHERE CategoryID=? ORDER BY MyIndex", {m_ID});
        for (; !rows.IsEOF(); rows.MoveNext()) {
            m_Guests.Add(RowFrom(rows));
            ++m_GuestCount;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
}
