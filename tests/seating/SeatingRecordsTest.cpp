// The seating plan's records and their loading: a table's copy keeps its ID
// and rebuilds its seats; the seats read from the plan; the guest panel by
// family with each guest's main meal option; tables marking their guests.

#include "seating/CSeatingPlanRecords.h"

#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Wraps FixtureInsert on the main connection and narrows its result to int. Callers use the value
// as the new row's ID for families, guests and tables.
int Insert(const char* sql, const CDbParams& values = {})
{
    return static_cast<int>(FixtureInsert(g_MainConnection, sql, values));
}

// The defaults, seating "Yes" and status "Accepted", are the pair the panel test shows being
// listed. Cat ("No") and Dan ("Declined") are left out of the panel. Every guest gets the last
// name Doe.
int AddGuest(const char* first, int familyId, const char* seating = "Yes", const char* status = "Accepted")
{
    return Insert("INSERT INTO Guests (FirstName, LastName, FamilyID, SeatingRequired, InvitationStatus) "
                  "VALUES (?, 'Doe', ?, ?, ?)",
                  {first, familyId, seating, status});
}

// ChosenGuests holds each guest ID between bars, such as "|7||12|". Because this is an ASSERT in a
// void helper, a failed insert ends only this helper, and the test then carries on.
void AddItem(const char* type, int option, const CString& chosen)
{
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO CateringItems (Name, Type, MainMealOption, ChosenGuests, MyIndex) "
                           "VALUES ('Meal', ?, ?, ?, 0)",
                           {type, option, chosen}));
}

// Flattens the panel into one "Family: First First" string per family, in panel order, so a single
// comparison checks both the grouping and the order. For example, the Browns give "Brown: Amy
// Ben".
std::vector<std::string> Groups(const CSeatingPlanRecords& plan)
{
    std::vector<std::string> groups;
    for (int f = 0; f < plan.m_FamilyCount; ++f) {
        std::string group = plan.m_Families[f].m_FamilyName.ToUtf8() + ":";
        for (int g = 0; g < plan.m_Families[f].m_GuestCount; ++g)
            group += " " + plan.m_Families[f].m_Guests[g].m_FirstName.ToUtf8();
        groups.push_back(group);
    }
    return groups;
}

// Returns the first guest in any family with that ID, or nullptr. The tests dereference the result
// unchecked, so a guest missing from the panel crashes the test rather than failing it.
const CSeatingGuest* Find(const CSeatingPlanRecords& plan, int id)
{
    for (int f = 0; f < plan.m_FamilyCount; ++f)
        for (int g = 0; g < plan.m_Families[f].m_GuestCount; ++g)
            if (plan.m_Families[f].m_Guests[g].m_ID == id)
                return &plan.m_Families[f].m_Guests[g];
    return nullptr;
}

class SeatingRecordsTest : public ::testing::Test {
protected:
    // Emptying these five tables means each test's IDs, panel and tables come only from its own
    // inserts.
    void SetUp() override
    {
        // A plan of our own guests only.
        FixtureSql(g_MainConnection, "DELETE FROM Guests");
        FixtureSql(g_MainConnection, "DELETE FROM Families");
        FixtureSql(g_MainConnection, "DELETE FROM CateringItems");
        FixtureSql(g_MainConnection, "DELETE FROM SeatingPlanTables");
        FixtureSql(g_MainConnection, "DELETE FROM SeatingPlanSeats");
    }
    CTestInstall m_Install;
};

} // namespace

// AssignFrom takes the source's number, highlight and seat contents, but keeps the target's own
// m_ID (9) and m_PrintNumber (5).
TEST(SeatingTableRecord, ACopyKeepsItsIdAndGetsExactlyTheSourcesSeats)
{
    CSeatingTable source;
    source.m_Number = 3;
    source.m_ID = 40;
    source.m_Width = 2;
    source.m_Height = 1;
    source.m_Highlighted = true;
    for (int i = 0; i < 3; ++i) // one seat too many on top: the copy drops it
        source.AddTopSeat();
    source.AddBottomSeat();
    source.AddBottomSeat();
    source.AddLeftSeat();
    source.AddRightSeat();
    source.m_TopSeats[1].m_Occupied = true;
    source.m_TopSeats[1].m_GuestID = 7;
    source.m_TopSeats[1].m_MealOption = 2;
    source.m_TopSeats[1].m_DropTarget = true;

    CSeatingTable target;
    target.m_ID = 9;
    target.m_PrintNumber = 5;
    // The seats are rebuilt from width 2 and height 1: 2 top, 2 bottom, 1 left and 1 right. The
    // source's third top seat therefore has no place in the copy.
    target.AssignFrom(source);
    EXPECT_EQ(target.m_ID, 9);
    EXPECT_EQ(target.m_PrintNumber, 5);
    EXPECT_EQ(target.m_Number, 3);
    EXPECT_TRUE(target.m_Highlighted);
    EXPECT_EQ(target.m_TopSeats.GetSize(), 2);
    EXPECT_EQ(target.m_BottomSeats.GetSize(), 2);
    EXPECT_EQ(target.m_LeftSeats.GetSize(), 1);
    EXPECT_EQ(target.m_RightSeats.GetSize(), 1);
    EXPECT_TRUE(target.m_TopSeats[1].m_Occupied);
    EXPECT_EQ(target.m_TopSeats[1].m_GuestID, 7);
    EXPECT_EQ(target.m_TopSeats[1].m_MealOption, 2);
    EXPECT_FALSE(target.m_TopSeats[1].m_DropTarget) << "a rebuilt seat starts without its drag marks";
    // Every rebuilt seat on every side is bound to the copied table number, 3.
    for (const CArray<CSeat>* side : {&target.m_TopSeats, &target.m_RightSeats, &target.m_BottomSeats,
                                      &target.m_LeftSeats})
        for (int i = 0; i < side->GetSize(); ++i)
            EXPECT_EQ((*side)[i].m_TableNumber, 3);

    // A seat copy keeps its own table.
    CSeat seat;
    // Bind sets the seat's table number to 8. CopyFrom then takes the guest but leaves that number
    // alone.
    seat.Bind(8);
    seat.CopyFrom(source.m_TopSeats[1]);
    EXPECT_EQ(seat.m_TableNumber, 8);
    EXPECT_EQ(seat.m_GuestID, 7);
}

TEST_F(SeatingRecordsTest, SeatsLoadByTheirSideAndNumberAndTheLaterRowWins)
{
    int table = Insert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES ('Top', 0, 0, 1, 1)");
    struct {
        int side, number, guest;
    } const rows[] = {{1, 0, 11}, {2, 0, 12}, {3, 0, 13}, {4, 0, 14}, {0, 0, 15}, {5, 0, 16},
                      {2, 1, 17}, {3, -1, 18}, {4, 0, 19}};
    for (const auto& row : rows)
        ASSERT_TRUE(FixtureSql(g_MainConnection,
                               "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, "
                               "GuestName) VALUES (?, ?, ?, ?, 'Guest')",
                               {table, row.side, row.number, row.guest}));
    CSeatingTable loaded;
    // The first argument, 4, is the table number each loaded seat carries (checked below). The
    // rest are the table's ID, name, X, Y, width and height.
    loaded.LoadSeats(4, table, "Top", 0, 0, 1, 1);
    ASSERT_EQ(loaded.m_TopSeats.GetSize(), 1) << "a 1 x 1 table has one seat on each side";
    EXPECT_EQ(loaded.m_TopSeats[0].m_GuestID, 11);
    EXPECT_EQ(loaded.m_RightSeats[0].m_GuestID, 12);
    EXPECT_EQ(loaded.m_BottomSeats[0].m_GuestID, 13);
    EXPECT_EQ(loaded.m_LeftSeats[0].m_GuestID, 19) << "the later row for one seat wins";
    EXPECT_TRUE(loaded.m_LeftSeats[0].m_Occupied);
    EXPECT_EQ(loaded.m_LeftSeats[0].m_TableNumber, 4);
}

TEST_F(SeatingRecordsTest, ThePanelGroupsGuestsNeedingASeatByFamilyIdWithTheirMealOptions)
{
    int browns = Insert("INSERT INTO Families (FamilyName) VALUES ('Brown')");
    // This real family only shares its name with the panel's group for guests of family 0. Its
    // member must stay in a group of its own.
    int ungroupedByName = Insert("INSERT INTO Families (FamilyName) VALUES ('Ungrouped Guests')");
    // Able's only guest, Eve, needs no seat, so the family never appears in the panel.
    int empty = Insert("INSERT INTO Families (FamilyName) VALUES ('Able')");
    int amy = AddGuest("Amy", browns);
    int ben = AddGuest("Ben", browns);
    AddGuest("Cat", browns, "No");
    AddGuest("Dan", browns, "Yes", "Declined");
    AddGuest("Eve", empty, "No");
    int fay = AddGuest("Fay", ungroupedByName);
    // Family ID 0 puts Gus in the ungrouped group. That group comes last and has ID 0.
    int gus = AddGuest("Gus", 0);
    // guest 2 of an item must not match guest 12 of another.
    AddItem("PerHead", 2, CString::Formatted("|%i||%i|", amy, gus));
    // Amy is also chosen for option 5. Her expected option is 2, the lower of her two.
    AddItem("PerHead", 5, CString::Formatted("|%i|", amy));
    // With %i0, a Ben of ID 2 is written as "|20|". That must not be read as Ben.
    AddItem("PerHead", 1, CString::Formatted("|%i0|", ben));
    AddItem("PerHead", 0, CString::Formatted("|%i|", fay));
    // A PerBottle item is not taken as Ben's meal option.
    AddItem("PerBottle", 3, CString::Formatted("|%i|", ben));

    CSeatingPlanRecords plan;
    plan.LoadGuestPanel();
    EXPECT_EQ(Groups(plan),
              (std::vector<std::string>{"Brown: Amy Ben", "Ungrouped Guests: Fay", "Ungrouped Guests: Gus"}))
        << "a family named like the ungrouped group keeps its own members";
    EXPECT_EQ(plan.m_Families[2].m_ID, 0);
    EXPECT_EQ(Find(plan, amy)->m_MealOption, 2) << "the lowest option holding the guest";
    EXPECT_EQ(Find(plan, gus)->m_MealOption, 2);
    EXPECT_EQ(Find(plan, ben)->m_MealOption, 0) << "not his id with a digit more, nor a drinks item's old option";
    EXPECT_EQ(Find(plan, fay)->m_MealOption, 0) << "an item of option 0 names no meal";

    // With no guests left in family 0, the ungrouped group disappears. The real family named
    // "Ungrouped Guests" stays.
    FixtureSql(g_MainConnection, "DELETE FROM Guests WHERE FamilyID=0");
    CSeatingPlanRecords withoutUngrouped;
    withoutUngrouped.LoadGuestPanel();
    EXPECT_EQ(Groups(withoutUngrouped), (std::vector<std::string>{"Brown: Amy Ben", "Ungrouped Guests: Fay"}));
}

TEST_F(SeatingRecordsTest, TablesNumberInIdOrderAndMarkTheirGuestsSeated)
{
    int amy = AddGuest("Amy", 0);
    AddGuest("Ben", 0);
    int gone = AddGuest("Cy", 0, "No");
    AddItem("PerHead", 3, CString::Formatted("|%i|", amy));
    // The first table inserted has the lower ID and is numbered 1. The second is numbered 2.
    int first = Insert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES ('A', 5, 5, 2, 1)");
    int second = Insert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES ('B', 0, 0, 1, 1)");
    // Quadrant 3, seat 1 is the second bottom seat of this 2-wide table. It should show Amy's
    // option 3 from her item.
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, GuestName) "
                           "VALUES (?, 3, 1, ?, 'Amy Doe')",
                           {first, amy}));
    // Cy needs no seat, so he is not in the panel. His saved seat on table B still counts as
    // occupied.
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, GuestName) "
                           "VALUES (?, 1, 0, ?, 'Cy Doe')",
                           {second, gone}));

    CSeatingPlanRecords plan;
    // The panel is loaded first, and the test relies on this order: LoadTables marks Amy as seated
    // in the panel and gives her seat her meal option.
    plan.LoadGuestPanel();
    plan.LoadTables();
    ASSERT_EQ(plan.m_TableCount, 2);
    EXPECT_EQ(plan.m_Tables[0].m_ID, first);
    EXPECT_EQ(plan.m_Tables[0].m_Number, 1);
    EXPECT_EQ(plan.m_Tables[1].m_Number, 2);
    EXPECT_EQ(plan.m_Tables[0].m_BottomSeats[1].m_MealOption, 3);
    EXPECT_TRUE(Find(plan, amy)->m_Seated);
    const CSeat& stranger = plan.m_Tables[1].m_TopSeats[0];
    EXPECT_TRUE(stranger.m_Occupied) << "a guest no longer in the panel still holds the seat";
    EXPECT_EQ(stranger.m_MealOption, 0);
    // Zero comes back for a guest who is not in the panel.
    EXPECT_EQ(plan.MarkGuestSeated(gone), 0);
}
