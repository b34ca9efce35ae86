#include "seating/CSeatingPlanRecords.h"

#include "catering/CMainMealOptions.h"
#include "data/DatabaseRoutines.h"

#include <vector>

void CSeatingPlanRecords::AddFamily(int id, const CString& name, const CMainMealOptions& options)
{
    CSeatingFamily family;
    family.LoadGuests(id, name, options);
    if (family.m_GuestCount == 0)
        return;
    if (m_FamilyCount < m_Families.GetSize())
        m_Families[m_FamilyCount] = family;
    else
        m_Families.Add(family);
    ++m_FamilyCount;
}

void CSeatingPlanRecords::LoadGuestPanel()
{
    m_FamilyCount = 0;
    // The options are read once for every group: they cannot change while
    // the panel loads. A failed read leaves every guest without an option.
    CMainMealOptions options;
    options.Load(g_MainConnection);
    std::vector<std::pair<int, CString>> families;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT ID, FamilyName FROM Families ORDER BY FamilyName");
        for (; !rs.IsEOF(); rs.MoveNext())
            families.emplace_back(ReadFieldInt(rs, "ID"), ReadFieldString(rs, "FamilyName"));
    } catch (const CDbError&) {
        // The families read so far stay; the ungrouped guests still load.
    }
    for (const auto& [id, name] : families)
        if (id != 0)
            AddFamily(id, name, options);
    AddFamily(0, CSeatingFamily::kUngrouped, options);
}

void CSeatingPlanRecords::LoadTables()
{
    m_TableCount = 0;
    struct CRow {
        int id, x, y, width, height;
        CString name;
    };
    std::vector<CRow> rows;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT * FROM SeatingPlanTables ORDER BY ID");
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({ReadFieldInt(rs, "ID"), ReadFieldInt(rs, "X"), ReadFieldInt(rs, "Y"),
                            ReadFieldInt(rs, "Width"), ReadFieldInt(rs, "Height"),
                            ReadFieldString(rs, "TableName")});
    } catch (const CDbError&) {
        // The tables read so far stay and are marked below.
    }
    for (const CRow& row : rows) {
        CSeatingTable fresh;
        if (m_TableCount < m_Tables.GetSize())
            m_Tables[m_TableCount] = fresh;
        else
            m_Tables.Add(fresh); // a fresh record: empty sides, no ID yet
        m_Tables[m_TableCount].LoadSeats(m_TableCount + 1, row.id, row.name, row.x, row.y, row.width, row.height);
        ++m_TableCount;
    }
    for (int t = 0; t < m_TableCount; ++t) {
        CSeatingTable& table = m_Tables[t];
        auto mark = [this](CSeat& seat) {
            if (seat.m_Occupied)
                seat.m_MealOption = MarkGuestSeated(seat.m_GuestID);
        };
        for (int i = 0; i < table.m_Width; ++i) {
            mark(table.m_TopSeats[i]);
            mark(table.m_BottomSeats[i]);
        }
        for (int i = 0; i < table.m_Height; ++i) {
            mark(table.m_LeftSeats[i]);
            mark(table.m_RightSeats[i]);
        }
    }
}

int CSeatingPlanRecords::MarkGuestSeated(int guestId)
{
    for (int f = 0; f < m_FamilyCount; ++f) {
        CSeatingFamily& family = m_Families[f];
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (family.m_Guests[g].m_ID == guestId) {
                family.m_Guests[g].m_Seated = true;
                return family.m_Guests[g].m_MealOption;
            }
    }
    return 0;
}
