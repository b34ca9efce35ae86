/*
 * Loads and queries the seating screen's data. LoadGuestPanel reads meal options, family names and
 * every guest to be seated, keeping only non-empty groups, with the ungrouped guests last.
 * LoadTables then reads tables and seats and marks each seated guest through pointers into
 * m_Families, so it must run after LoadGuestPanel. Both reuse array slots up to a count reset to
 * zero, so entries past the count remain from an earlier load. The cell queries walk every table's
 * seats through SeatingGeometry.
 */
#include "seating/CSeatingPlanRecords.h"

#include "plan/catering/CMainMealOptions.h"
#include "plan/guests/CGuestReads.h"
#include "seating/CSeatingGeometry.h"
#include "data/DatabaseRoutines.h"

#include <unordered_map>
#include <vector>

void CSeatingPlanRecords::AddFamily(int id, const CString& name, const CSeatingFamily::CGroups& groups)
{
    auto group = groups.find(id);
    // A missing or empty group adds nothing, so a family with nobody to be seated takes no panel
    // row.
    if (group == groups.end() || group->second.empty())
        return;
    CSeatingFamily family;
    family.SetGuests(id, name, group->second);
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
    // The families read before a failure stay; the ungrouped guests still load.
    std::vector<CFamilyName> families;
    CGuestReads::FamilyNames(families);
    // Every guest needing a seat in one read, grouped by family.
    const CSeatingFamily::CGroups groups = CSeatingFamily::ReadGroups(options);
    // ID 0 is skipped here so the ungrouped guests are added once, last; guests whose nonzero
    // family ID is not among the names read appear in no group.
    for (const CFamilyName& family : families)
        if (family.m_ID != 0)
            AddFamily(family.m_ID, family.m_FamilyName, groups);
    AddFamily(0, CSeatingFamily::kUngrouped, groups);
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
    // Every seat in one read, grouped by table in the order stored.
    std::unordered_map<int, std::vector<CSeatingTable::CSeatRow>> seats;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT SeatTableID, TableQuadrant, SeatNumber, GuestID, GuestName "
                                  "FROM SeatingPlanSeats ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext())
            seats[ReadFieldInt(rs, "SeatTableID")].push_back({ReadFieldInt(rs, "TableQuadrant"),
                                                              ReadFieldInt(rs, "SeatNumber"),
                                                              ReadFieldInt(rs, "GuestID"),
                                                              ReadFieldString(rs, "GuestName")});
    } catch (const CDbError&) {
        // The seats not read stay empty.
    }
    // Tables without seat rows get this shared empty list.
    static const std::vector<CSeatingTable::CSeatRow> none;
    for (const CRow& row : rows) {
        // The slot is reset before SetSeats, so a slot reused from an earlier load keeps none of
        // its old seats.
        CSeatingTable fresh;
        if (m_TableCount < m_Tables.GetSize())
            m_Tables[m_TableCount] = fresh;
        else
            m_Tables.Add(fresh); // a fresh record: empty sides, no ID yet
        auto tableSeats = seats.find(row.id);
        // The number is the position plus one, so the lowest ID read becomes table 1.
        m_Tables[m_TableCount].SetSeats(m_TableCount + 1, row.id, row.name, row.x, row.y, row.width, row.height,
                                        tableSeats == seats.end() ? none : tableSeats->second);
        ++m_TableCount;
    }
    // The panel's guests by id: the first of an id is the one marked.
    std::unordered_map<int, CSeatingGuest*> panel;
    for (int f = 0; f < m_FamilyCount; ++f)
        for (int g = 0; g < m_Families[f].m_GuestCount; ++g)
            panel.emplace(m_Families[f].m_Guests[g].m_ID, &m_Families[f].m_Guests[g]);
    for (int t = 0; t < m_TableCount; ++t) {
        CSeatingTable& table = m_Tables[t];
        auto mark = [&panel](CSeat& seat) {
            if (!seat.m_Occupied)
                return;
            auto guest = panel.find(seat.m_GuestID);
            // An occupied seat whose guest is not in the panel gets option 0 and marks nobody.
            if (guest == panel.end()) {
                seat.m_MealOption = 0;
                return;
            }
            guest->second->m_Seated = true;
            seat.m_MealOption = guest->second->m_MealOption;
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
                // Returns on the first match; 0 comes back both for a missing guest and for a
                // guest whose option is 0.
                return family.m_Guests[g].m_MealOption;
            }
    }
    return 0;
}

int CSeatingPlanRecords::SelectedTableIndex() const
{
    for (int t = 0; t < m_TableCount; ++t)
        if (m_Tables[t].m_Highlighted)
            return t;
    return kNoTable;
}

int CSeatingPlanRecords::CountSeatedGuests() const
{
    int seated = 0;
    for (int f = 0; f < m_FamilyCount; ++f)
        for (int g = 0; g < m_Families[f].m_GuestCount; ++g)
            seated += m_Families[f].m_Guests[g].m_Seated ? 1 : 0;
    return seated;
}

int CSeatingPlanRecords::CountUnseatedGuests() const
{
    int guests = 0;
    for (int f = 0; f < m_FamilyCount; ++f)
        guests += m_Families[f].m_GuestCount;
    // For example, 12 panel guests with 5 seated gives 7.
    return guests - CountSeatedGuests();
}

namespace {

// Visits every seat of every table with its cell; stops when visit says so.
template <typename Visit>
void ForEachSeatCell(const CArray<CSeatingTable>& tables, int count, Visit visit)
{
    for (int t = 0; t < count; ++t) {
        const CSeatingTable& table = tables[t];
        // Sides run from Top to Left in enum order, each walked to its own array's size.
        for (int side = CSeatingTable::Top; side <= CSeatingTable::Left; ++side) {
            const CArray<CSeat>& seats = *table.Side(side);
            for (int i = 0; i < seats.GetSize(); ++i)
                visit(SeatingGeometry::SeatCell(table, side, i), seats[i]);
        }
    }
}

} // namespace

bool CSeatingPlanRecords::IsSeatCell(int cellX, int cellY) const
{
    bool found = false;
    ForEachSeatCell(m_Tables, m_TableCount, [&](CPoint cell, const CSeat&) {
        found |= cell.x == cellX && cell.y == cellY;
    });
    return found;
}

int CSeatingPlanRecords::CountSeatedGuestsAtCell(int cellX, int cellY) const
{
    int count = 0;
    ForEachSeatCell(m_Tables, m_TableCount, [&](CPoint cell, const CSeat& seat) {
        // Seats of different tables can share a cell, so the count can exceed 1.
        count += (seat.m_Occupied && cell.x == cellX && cell.y == cellY) ? 1 : 0;
    });
    return count;
}

int CSeatingPlanRecords::CountTablesAtCell(int cellX, int cellY) const
{
    int count = 0;
    for (int t = 0; t < m_TableCount; ++t)
        if (!m_Tables[t].m_Dragged && SeatingGeometry::IsCellInTable(m_Tables[t], cellX, cellY))
            ++count;
    return count;
}

int CSeatingPlanRecords::PlacingCellState(int cellX, int cellY) const
{
    // An occupied seat wins over a table, and a table over an empty seat: a cell holding a table
    // and an occupied seat gives 3.
    if (CountSeatedGuestsAtCell(cellX, cellY) > 0)
        return 3;
    if (CountTablesAtCell(cellX, cellY) > 0)
        return SeatingGeometry::IsOddCell(cellX, cellY) ? 5 : 4;
    return IsSeatCell(cellX, cellY) ? 2 : 1;
}

int CSeatingPlanRecords::GuestPanelHeight() const
{
    int height = 0;
    for (int f = 0; f < m_FamilyCount; ++f)
        height += 21 + 20 * m_Families[f].m_GuestCount;
    return height;
}
