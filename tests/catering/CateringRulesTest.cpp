// The catering list's rules: chosen guests, meal options, loading,
// quantities, charge lines and totals.

#include "plan/catering/CCateringPlan.h"
#include "plan/catering/CChosenGuests.h"
#include "plan/catering/CMainMealOptions.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <set>
#include <vector>

namespace {

// Defaults describe a guest invited to the reception only, with no invitation status. Tests use
// positional braces, so they give only the leading fields they change.
struct CGuestSpec {
    const char* first;
    const char* last;
    const char* reception = "Yes";
    const char* evening = "No";
    const char* status = "";
};

// Tests fill this positionally, so the field order is fixed: name, type, quantity, price,
// perTable, chosen, option, storedTotal. storedTotal is written to the Total column. The "Mystery"
// case shows that an unrecognised type yields this stored amount.
struct CItemSpec {
    const char* name = "";
    const char* type = "";
    int quantity = 0;
    double price = 0;
    int perTable = 0;
    std::string chosen = "";
    int option = 0;
    double storedTotal = 0;
};

} // namespace

// Chosen-guest text holds each guest id wrapped in its own pair of bars, so ids 12 and 34 read
// "|12||34|".
TEST(ChosenGuestsTest, EntriesMatchWholeIdsAndCountByBars)
{
    // An id matches only a whole entry. For example, 2 and 3 are not found in "|12||34|" even
    // though both digits appear inside 12 and 34.
    struct {
        const char* chosen;
        int id;
        bool contains;
    } membership[] = {
        {"|12||34|", 2, false}, {"|12||34|", 12, true}, {"|12||34|", 34, true},
        {"|12||34|", 3, false}, {"", 0, false},        {"|0|", 0, true},
    };
    for (const auto& m : membership)
        EXPECT_EQ(ChosenGuests::Contains(m.chosen, m.id), m.contains) << m.chosen << " " << m.id;

    // The expected counts equal half the number of bars, rounded down. "|||" has three bars and
    // counts 1; "|" counts 0.
    struct {
        const char* chosen;
        int count;
    } counts[] = {{"", 0}, {"|", 0}, {"|||", 1}, {"|12||7||31|", 3}, {"|5|", 1}};
    for (const auto& c : counts)
        EXPECT_EQ(ChosenGuests::Count(c.chosen), c.count) << c.chosen;

    // Ids reads every entry in order. A non-numeric entry becomes 0, digits stop at the first
    // other character, and a value past the int range becomes 0.
    struct {
        const char* chosen;
        std::vector<int> ids;
    } walks[] = {
        {"|12||7||31|", {12, 7, 31}},
        {"", {}},
        {"|x||5|", {0, 5}},        // a malformed entry reads as no guest
        {"|7a|", {7}},             // digits up to the first other character
        {"|99999999999|", {0}},    // too big for an id
    };
    for (const auto& w : walks)
        EXPECT_EQ(ChosenGuests::Ids(w.chosen), w.ids) << w.chosen;

    // The ids found in one pass are exactly those Contains finds, also in
    // texts the program never writes.
    for (const char* chosen : {"|12||7||31|", "|12||34|", "|0|", "|007||7|", "|x||5|", "|7a||8|", "|3|4|", "||9||",
                               "|99999999999||6|", "|2147483647|", ""}) {
        // The reference set comes from Contains, tried against every id that any of these texts
        // could hold. This includes the int maximum, which is compared with the overflowing entry.
        std::set<int> expected;
        for (int id : {0, 2, 3, 4, 5, 6, 7, 8, 9, 12, 31, 34, 2147483647})
            if (ChosenGuests::Contains(chosen, id))
                expected.insert(id);
        // Comparing as sets ignores order and repeats, so "|007||7|" passes whether 7 is returned
        // once or twice.
        std::vector<int> members = ChosenGuests::Members(chosen);
        EXPECT_EQ(std::set<int>(members.begin(), members.end()), expected) << chosen;
    }

    // Append returns the text with one more entry added at the end. It starts from an empty
    // CString, and the result is assigned back each time.
    CString built;
    for (int id : {12, 7, 31})
        built = ChosenGuests::Append(built, id);
    EXPECT_EQ(built, CString("|12||7||31|"));
}

TEST(MainMealOptionTextTest, DropDownTextsChooseOptions)
{
    // Every option from 0 to 6 must survive the round trip from option to dropdown text and back.
    for (int option = 0; option <= 6; ++option)
        EXPECT_EQ(CMainMealOptions::FromText(CMainMealOptions::Text(option)), option);
    EXPECT_EQ(CMainMealOptions::Text(4), CString("Main meal <child>"));
    // FromText matches case exactly. Any text it does not recognise gives option 0.
    EXPECT_EQ(CMainMealOptions::FromText("main meal <adult>"), 0) << "any other text is not a main meal";
}

// Helpers write fixture rows straight into the database through g_MainConnection, bypassing the
// plan classes.
class CateringPlanTest : public ::testing::Test {
protected:
    int AddGuest(const CGuestSpec& guest)
    {
        // The value FixtureInsert returns is used as the guest's ID, both in chosen-guest texts
        // and in the DELETE statements.
        return static_cast<int>(FixtureInsert(g_MainConnection,
                                               "INSERT INTO Guests (FirstName, LastName, Reception, EveningReception, "
                                               "InvitationStatus) VALUES (?, ?, ?, ?, ?)",
                                               {guest.first, guest.last, guest.reception, guest.evening, guest.status}));
    }
    int AddItem(const CItemSpec& item)
    {
        // MyIndex rises with each insert. The tests read plan.m_Items in the same order the items
        // were added, as with cases[i] below.
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            "INSERT INTO CateringItems (Name, Type, Quantity, Price, TableMultiplier, Total, ChosenGuests, "
            "MainMealOption, MyIndex) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {item.name, item.type, item.quantity, item.price, item.perTable, item.storedTotal, item.chosen,
             item.option, m_nextIndex++}));
    }
    // Each row added here is one table. m_TableCount and CountTables both count these rows, so
    // four calls give 4.
    void AddTables(int count)
    {
        for (int i = 0; i < count; ++i)
            FixtureSql(g_MainConnection, "INSERT INTO SeatingPlanTables (TableName) VALUES ('Table')");
    }
    // Builds chosen-guest text the way the program writes it. For example, {12, 7} gives
    // "|12||7|".
    static std::string Entries(const std::vector<int>& ids)
    {
        std::string text;
        for (int id : ids)
            text += "|" + std::to_string(id) + "|";
        return text;
    }

    CTestInstall m_install;
    int m_nextIndex = 0;
};

// Loading removes from memory only guests marked "Declined" and guests whose row is gone. The
// lower-case "declined" status is kept, so the status match is case sensitive.
TEST_F(CateringPlanTest, LoadingDropsDeclinedAndDeletedGuestsInMemoryAndNamesOnlyReceptionGuests)
{
    int anna = AddGuest({"Anna", "Brook"});
    int declined = AddGuest({"Ben", "Carter", "Yes", "No", "Declined"});
    int gone = AddGuest({"Cara", "Dunn"});
    int evening = AddGuest({"Dan", "Ellis", "No", "Yes"});
    int serviceOnly = AddGuest({"Eve", "Ford", "No", "No"});
    int lowerDeclined = AddGuest({"Finn", "Gray", "Yes", "No", "declined"});
    // Deleting the guest after its id was taken leaves an entry in the item that points at no row.
    FixtureSql(g_MainConnection, CString::Formatted("DELETE FROM Guests WHERE ID=%i", gone));
    std::string stored = Entries({anna, declined, gone, evening, serviceOnly, lowerDeclined});
    AddItem({"Buffet", "PerHead", 0, 12.5, 0, stored});

    CCateringPlan plan(g_MainConnection);
    plan.LoadItems();
    ASSERT_EQ(plan.m_ItemCount, 1);
    const CCateringItem& item = plan.m_Items[0];
    EXPECT_EQ(item.m_ChosenGuests, CString(Entries({anna, evening, serviceOnly, lowerDeclined}).c_str()));
    // Eve attends neither reception, yet she still counts toward the per-head quantity. Of the
    // four kept entries, only three get names.
    EXPECT_EQ(item.m_Quantity, 4) << "a guest at neither reception is counted";
    ASSERT_EQ(item.m_GuestNames.GetSize(), 3) << "but not named";
    EXPECT_EQ(item.m_GuestNames[0], CString("Brook, Anna"));
    EXPECT_EQ(item.m_GuestNames[1], CString("Ellis, Dan"));
    EXPECT_EQ(item.m_GuestNames[2], CString("Gray, Finn"));

    // Reading the raw column shows that LoadItems changes nothing in the database.
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT ChosenGuests FROM CateringItems");
    EXPECT_EQ(rs.GetField("ChosenGuests").text, stored) << "the row keeps every entry";
}

TEST_F(CateringPlanTest, AGuestWithoutANameIsStillNamedByWhatThereIs)
{
    // A NULL first name and empty strings both still produce the "Last, First" shape, with the
    // missing parts left empty.
    const int kerr = static_cast<int>(FixtureInsert(
        g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES (NULL, 'Kerr', 'Yes')"));
    const int blank = AddGuest({"", ""});
    AddItem({"Buffet", "PerHead", 0, 12.5, 0, Entries({kerr, blank})});

    CCateringPlan plan(g_MainConnection);
    plan.LoadItems();
    ASSERT_EQ(plan.m_ItemCount, 1);
    const CCateringItem& item = plan.m_Items[0];
    ASSERT_EQ(item.m_GuestNames.GetSize(), 2);
    EXPECT_EQ(item.m_GuestNames[0], CString("Kerr, "));
    EXPECT_EQ(item.m_GuestNames[1], CString(", "));
}

TEST_F(CateringPlanTest, QuantitiesLinesAndTotalsByChargeType)
{
    int a = AddGuest({"Anna", "Brook"});
    int b = AddGuest({"Ben", "Carter"});
    AddTables(4);
    // Worked values from these cases: a per-head item counts its guests unless it has a nonzero
    // quantity ("Given number" uses 80 with one guest). A per-table item takes 3 per table × 4
    // tables = 12 at 2.50, giving 3000 cents. Three bottles at 1234567.89 give 370370367 cents.
    struct {
        CItemSpec item;
        int quantity;
        const char* line;
        std::int64_t cents;
    } cases[] = {
        {{"Buffet", "PerHead", 0, 12.5, 0, Entries({a, b})}, 2, "12.50 per head x 2 guests", 2500},
        {{"Empty buffet", "PerHead", 0, 12.5, 0, ""}, 0, "12.50 per head x 0 guests", 0},
        {{"Given number", "PerHead", 80, 10, 0, Entries({a})}, 80, "10.00 per head x 80 guests", 80000},
        {{"Odd bars", "PerHead", 0, 3, 0, Entries({a}) + "|"}, 1, "3.00 per head x 1 guests", 300},
        {{"Centrepieces", "PerTable", 0, 2.5, 3}, 12, "3 x 2.50 per table x 4 tables", 3000},
        {{"Toast", "PerGlass", 100, 1.25}, 100, "1.25 per glass x 100 glasses", 12500},
        {{"Wine", "PerBottle", 20, 9.99}, 20, "9.99 per bottle x 20 bottles", 19980},
        {{"Favours", "PerUnit", 60, 0.5}, 60, "0.50 per unit x 60 units", 3000},
        {{"Cake", "OneOffCost", 1, 350}, 1, "One-off cost of 350.00", 35000},
        {{"Mystery", "perhead", 5, 10, 0, "|1|", 0, 7.5}, 0, "", 750},
        // Amounts a float would not hold to the cent.
        {{"Marquee", "OneOffCost", 1, 150000.01}, 1, "One-off cost of 150000.01", 15000001},
        {{"Venue", "PerUnit", 1, 1234567.89}, 1, "1234567.89 per unit x 1 units", 123456789},
        {{"Champagne", "PerBottle", 3, 1234567.89}, 3, "1234567.89 per bottle x 3 bottles", 370370367},
    };
    for (const auto& c : cases)
        AddItem(c.item);

    CCateringPlan plan(g_MainConnection);
    plan.LoadItems();
    ASSERT_EQ(plan.m_ItemCount, static_cast<int>(std::size(cases)));
    EXPECT_EQ(plan.m_TableCount, 4);
    // The table count is read once and passed to every call. The lines and totals therefore use
    // this count, not m_TableCount.
    int tables = plan.CountTables();
    std::int64_t expectedSum = 0;
    for (int i = 0; i < plan.m_ItemCount; ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(plan.m_Items[i].m_Quantity, c.quantity) << c.item.name;
        EXPECT_EQ(plan.ChargeLine(i, tables), CString(c.line)) << c.item.name;
        EXPECT_EQ(plan.ComputeTotal(i, tables), c.cents) << c.item.name;
        // After ComputeTotal, the item's m_Total holds the same amount in currency units, for
        // example 2500 cents as 25.0.
        EXPECT_DOUBLE_EQ(plan.m_Items[i].m_Total, static_cast<double>(c.cents) / 100) << c.item.name;
        expectedSum += c.cents;
    }
    EXPECT_EQ(plan.ComputeTotals(tables), expectedSum);
    EXPECT_EQ(CCateringPlan::FormatCents(expectedSum), CString("5089841.87"));

    // Tables added on the seating plan count at once for the line and total;
    // the quantity waits for the next load.
    AddTables(1);
    // With five tables the line and total change at once: 3 × 2.50 × 5 = 37.50, or 3750 cents.
    // m_Quantity stays at 12, the value from the earlier load.
    tables = plan.CountTables();
    EXPECT_EQ(plan.ChargeLine(4, tables), CString("3 x 2.50 per table x 5 tables"));
    EXPECT_EQ(plan.ComputeTotal(4, tables), 3750);
    EXPECT_EQ(plan.m_Items[4].m_Quantity, 12);
}

// An empty list totals 0. A per-table item with no tables gets quantity 0 and total 0.
TEST_F(CateringPlanTest, APerTableItemWithoutTablesAndAnEmptyList)
{
    CCateringPlan plan(g_MainConnection);
    plan.LoadItems();
    EXPECT_EQ(plan.m_ItemCount, 0);
    EXPECT_EQ(plan.ComputeTotals(plan.CountTables()), 0);

    AddItem({"Centrepieces", "PerTable", 0, 2.5, 3});
    plan.LoadItems();
    ASSERT_EQ(plan.m_ItemCount, 1);
    EXPECT_EQ(plan.m_Items[0].m_Quantity, 0);
    EXPECT_EQ(plan.ComputeTotals(plan.CountTables()), 0);

    // A reload after a delete holds only what is left.
    FixtureSql(g_MainConnection, "DELETE FROM CateringItems");
    plan.LoadItems();
    EXPECT_EQ(plan.m_ItemCount, 0);
    // Checking the array size as well as m_ItemCount shows that reloading clears the old items and
    // does not just lower the count.
    EXPECT_EQ(plan.m_Items.GetSize(), 0);
}

// Renaming the Guests table makes every guest lookup fail, while the CateringItems query still
// works.
TEST_F(CateringPlanTest, AFailedGuestLookupKeepsTheEntryAndLoadingGoesOn)
{
    int anna = AddGuest({"Anna", "Brook"});
    AddItem({"Buffet", "PerHead", 0, 10, 0, Entries({anna})});
    AddItem({"Cake", "OneOffCost", 1, 100});
    // Guest lookups fail; the items themselves still read.
    FixtureSql(g_MainConnection, "ALTER TABLE Guests RENAME TO GuestsAway");
    CCateringPlan plan(g_MainConnection);
    plan.LoadItems();
    ASSERT_EQ(plan.m_ItemCount, 2);
    // The unresolved entry still counts toward the quantity, but it adds no name. The following
    // item loads normally.
    EXPECT_EQ(plan.m_Items[0].m_Quantity, 1) << "the entry is kept";
    EXPECT_EQ(plan.m_Items[0].m_GuestNames.GetSize(), 0);
    EXPECT_EQ(plan.m_Items[1].m_Name, CString("Cake"));
}

// Expected results: Ben is chosen by options 2 and 1 and gets 1. Cara's unknown extra entry 12345
// changes nothing. Dan's only per-head item has option 0, so he gets 0.
TEST_F(CateringPlanTest, AGuestsMainMealOptionIsTheLowestOfThePerHeadItemsThatChoseThem)
{
    int anna = AddGuest({"Anna", "Brook"});
    int ben = AddGuest({"Ben", "Carter"});
    int cara = AddGuest({"Cara", "Dunn"});
    int dan = AddGuest({"Dan", "Ellis"});
    AddItem({"Vegetarian", "PerHead", 0, 10, 0, Entries({anna, ben}), 2});
    AddItem({"Roast", "PerHead", 0, 12, 0, Entries({ben}), 1});
    AddItem({"Kids", "PerHead", 0, 6, 0, Entries({12345, cara}), 4});
    // Per head once, wine now: its stored option names no one's meal.
    AddItem({"Wine", "PerBottle", 10, 9, 0, Entries({dan}), 3});
    AddItem({"Dessert", "PerHead", 0, 4, 0, Entries({dan}), 0});

    CMainMealOptions options;
    // Load reports success as true. The option queries below rely on that load having happened.
    ASSERT_TRUE(options.Load(g_MainConnection));
    EXPECT_EQ(options.OptionOf(anna), 2);
    EXPECT_EQ(options.OptionOf(ben), 1);
    EXPECT_EQ(options.OptionOf(cara), 4);
    EXPECT_EQ(options.OptionOf(dan), 0);
    EXPECT_EQ(options.OptionOf(2), 0) << "2 is no part of 12345";
    // The Wine item is per bottle, so its stored option 3 gives no chosen guests.
    EXPECT_EQ(options.ChosenGuestsOf(3), CString());
}
