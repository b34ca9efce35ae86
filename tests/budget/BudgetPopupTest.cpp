// The budget's popups on their own: what each checks and in which order,
// what it writes, what it hands back, and what it does when a write fails.

#include "CBudgetFixture.h"

#include "budget/frmAddCost.h"
#include "budget/frmBudgetCategoryPopups.h"
#include "budget/frmBudgetOptions.h"
#include "budget/frmEditCost.h"
#include "budget/frmEditValue.h"
#include "budget/frmSetBudget.h"

#include "textbox/CNumberEntry.h"
#include "tests/support/CNumericLocale.h"
#include "tests/support/FixtureWrites.h"

#include <functional>
#include <vector>

namespace {

class PopupTest : public CBudgetFixture {
protected:
    // Runs the popup, fills it, accepts; a refused accept (a notice) ends
    // it with -2 so the test goes on.
    int Accept(frmBase& popup, const std::function<void()>& fill)
    {
        // RunModal returns the dialog's end code: the popup's own code after a successful accept,
        // or -2 when the accept added a notice.
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            fill();
            // Notices are counted before the accept, so ones left over from earlier cases do not
            // end the dialog.
            const size_t before = m_Notices.size();
            popup.OnAccept();
            if (m_Notices.size() > before)
                popup.EndDialog(-2);
        });
    }
    static CTextBox* Box(frmBase& popup, const char* key)
    {
        // Linear search by key, returning null when no box has that key.
        for (CTextBox& box : popup.m_TextBoxes)
            if (box.m_Key == key)
                return &box;
        return nullptr;
    }
    static CString Field(const CString& sql, const char* column)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, sql);
        // An empty result gives "(none)", which no tested column holds, so a missing row fails the
        // comparison instead of reading a row that is not there.
        if (recordset->IsEOF())
            return "(none)";
        SetCurrentRecordset(recordset);
        return ReadFieldString(column);
    }
    CString LastNotice() const { return m_Notices.empty() ? CString() : m_Notices.back(); }
};

struct CCostCase {
    const char* name;
    const char* budget;
    const char* cost;
    const char* paid;
    bool typedPayer;
    const char* notice; // null: accepted
};

// Each case supplies what the case before was refused for, so every notice shows that its check
// runs before all the checks that come later.
TEST_F(PopupTest, AddCostChecksInItsOrder)
{
    // A bad number in Cost with an empty Budget is reported before the empty Budget, in a message
    // without quotes; once Budget, Cost and Paid are all filled the number check runs again, and
    // that message quotes the field names. 2147483648 is one past the largest int, and a name made
    // only of spaces is accepted.
    const CCostCase cases[] = {
        {"", "1x", "1x", "", false, "Please enter a name for this cost, or click 'Cancel'"},
        {"Cake", "", "1x", "", false,
         "The fields Cost and Budget must contain only numbers, rounded to the nearest whole number."},
        {"Cake", "", "", "", false, "Please enter the value you are budgeting for this item."},
        {"Cake", "1x", "", "", false,
         "Please enter the cost of this item. If you do not yet know the final cost, enter '0'"},
        {"Cake", "1x", "5", "", false,
         "Please enter the amount paid so far for this item. If you have not yet paid anything toward this item, "
         "enter '0'"},
        {"Cake", "1x", "5", "0", false,
         "The fields 'Cost' and 'Budget' must contain only numbers, rounded to the nearest whole number."},
        {"Cake", "1", "5", "0", true, "Please enter a payer for this cost, or click 'Cancel'"},
        {"Cake", "2147483648", "5", "0", false, "Please enter a value no larger than 2147483647."},
        {"   ", "1", "5", "0", false, nullptr},
    };
    for (const CCostCase& c : cases) {
        m_Notices.clear();
        frmAddCost popup;
        popup.SetCategory("Cakes");
        const int result = Accept(popup, [&] {
            Box(popup, "Name")->m_Text = c.name;
            Box(popup, "Budget")->m_Text = c.budget;
            Box(popup, "Cost")->m_Text = c.cost;
            Box(popup, "AmountPaid")->m_Text = c.paid;
            // m_PayerIsGuest set to false selects the typed payer, whose empty name is what the
            // seventh case is refused for.
            popup.m_PayerIsGuest = !c.typedPayer;
        });
        if (c.notice) {
            EXPECT_EQ(result, -2) << c.notice;
            EXPECT_EQ(LastNotice(), CString(c.notice));
        } else {
            EXPECT_EQ(result, IDOK) << c.name;
            EXPECT_TRUE(m_Notices.empty());
        }
    }
    // Only the last case is accepted, so exactly one row is written.
    EXPECT_EQ(Count("Costs"), 1);
}

TEST_F(PopupTest, EditCostChecksInItsOrder)
{
    AddCategory("Cakes", 0);
    const int id = AddCost("Cakes", "Sponge", "10", "0", "0", 9999, "Aunt May");
    // Here an empty Budget is reported before the bad Cost, the reverse of the adding popup; the
    // last case is refused over the payer because the guest option has no guest chosen.
    const CCostCase cases[] = {
        {"", "", "1x", "", false, "Please enter a name for this cost, or click 'Cancel'"},
        {"Sponge", "", "1x", "", false, "Please enter the value you are budgeting for this item."},
        {"Sponge", "1", "1x", "", false,
         "The fields 'Cost' and 'Budget' must contain only numbers, rounded to the nearest whole number."},
        {"Sponge", "1", "", "", false,
         "Please enter the cost of this item. If you do not yet know the final cost, enter '0'"},
        {"Sponge", "1", "2", "", false,
         "Please enter the amount paid so far for this item. If you have not yet paid anything toward this item, "
         "enter '0'"},
        // Switched to the guest option with no guest chosen.
        {"Sponge", "1", "2", "3", false, "Please enter a payer for this cost, or click 'Cancel'"},
    };
    for (const CCostCase& c : cases) {
        m_Notices.clear();
        frmEditCost popup;
        popup.m_CostID = id;
        popup.m_Name = "Sponge";
        popup.m_PayerID = 9999;
        popup.m_PayerName = "Aunt May";
        const int result = Accept(popup, [&] {
            // Payer ID 9999 makes the popup open on the typed option, with the stored name shown.
            EXPECT_FALSE(popup.m_PayerIsGuest) << "a typed payer opens on the typed option";
            EXPECT_EQ(Box(popup, "PayerName")->m_Text, CString("Aunt May"));
            Box(popup, "EditCost")->m_Text = c.name;
            Box(popup, "Budget")->m_Text = c.budget;
            Box(popup, "Cost")->m_Text = c.cost;
            Box(popup, "AmountPaid")->m_Text = c.paid;
            popup.OnElementClick(0, CPoint(35, 374)); // the guest option
        });
        EXPECT_EQ(result, -2) << c.notice;
        EXPECT_EQ(LastNotice(), CString(c.notice));
    }
    // Every case was refused, so the stored budget is still the 10 written by AddCost.
    EXPECT_EQ(Field("SELECT * FROM Costs", "Budget"), CString("10"));
}

TEST_F(PopupTest, AddingWithOnlyANameGivesTheMainPayerAndZeros)
{
    frmAddCost popup;
    popup.SetCategory("Cakes");
    // Only the name is filled in; every amount box stays empty and the payer stays at its default.
    ASSERT_EQ(Accept(popup, [&] { Box(popup, "Name")->m_Text = "Sponge"; }), IDOK);
    const CString row = CString::Formatted("SELECT * FROM Costs WHERE ID=%i", popup.m_CostID);
    EXPECT_EQ(Field(row, "Name"), CString("Sponge"));
    EXPECT_EQ(Field(row, "Budget"), CString("0"));
    EXPECT_EQ(Field(row, "ActualCost"), CString("0"));
    EXPECT_EQ(Field(row, "AmountPaid"), CString("0"));
    EXPECT_EQ(Field(row, "PayerID"), CString("0"));
    // The row keeps an empty payer name, while the popup hands back "Main Payer" with ID 0.
    EXPECT_EQ(Field(row, "PayerName"), CString(""));
    // CategoryID holds the category's name, not a number.
    EXPECT_EQ(Field(row, "CategoryID"), CString("Cakes"));
    EXPECT_EQ(popup.m_PayerName, CString("Main Payer"));
    EXPECT_EQ(popup.m_PayerID, 0);
    EXPECT_EQ(popup.m_Budget, 0);
    // m_CostID is the new row's ID, the highest in the table.
    EXPECT_EQ(Field("SELECT MAX(ID) AS M FROM Costs", "M"), CString::Formatted("%i", popup.m_CostID));
}

TEST_F(PopupTest, ThePayerListOffersFamiliesInNameOrderThenUngroupedGuests)
{
    auto family = [](const char* name) {
        return static_cast<int>(FixtureInsert(
            g_MainConnection, CString::Formatted("INSERT INTO Families (FamilyName) VALUES ('%s')", name)));
    };
    auto guest = [](int familyId, const char* first, const char* last) {
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            CString::Formatted("INSERT INTO Guests (FamilyID, FirstName, LastName) VALUES (%i, '%s', '%s')", familyId,
                               first, last)));
    };
    // Both tables are emptied so that only the rows added below can appear in the list.
    Execute("DELETE FROM Guests");
    Execute("DELETE FROM Families");
    const int zeta = family("Zeta");
    const int alpha = family("Alpha");
    // A family with no guests, which does not appear in the list.
    family("Empty");
    const int z1 = guest(zeta, "Zed", "Zeta");
    const int a1 = guest(alpha, "Ann", "Alpha");
    const int u1 = guest(0, "Sam", "Solo");
    const int u2 = guest(0, "Sam", "Solo");
    // A guest in family 999, which does not exist; this guest is left out of the expected list.
    guest(999, "Lost", "Guest");
    frmAddCost popup;
    std::vector<std::pair<CString, int>> items;
    bool editable = true;
    CWndDriver::RunModal(popup, [&](CDialog&) {
        CDropDownBox* payer = popup.m_DropDowns.FindDropDown("Payer");
        const CDropDownPopup& list = *payer->m_List;
        for (int i = 0; i < list.m_Items.GetSize(); ++i)
            items.emplace_back(list.m_Items[i].m_Text, list.m_Items[i].m_Value);
        editable = payer->m_Editable;
        popup.EndDialog(0);
    });
    // Main Payer with ID 0 comes first, then each family's guests by family name (Alpha before
    // Zeta, though Zeta was added first), then guests with no family in ID order; the two guests
    // with the same name both appear, each with its own ID.
    const std::vector<std::pair<CString, int>> expected = {
        {"Main Payer", 0}, {"Ann Alpha", a1}, {"Zed Zeta", z1}, {"Sam Solo", u1}, {"Sam Solo", u2}};
    EXPECT_EQ(items, expected);
    // The payer can only be picked from the list, not typed.
    EXPECT_FALSE(editable);
}

TEST_F(PopupTest, PayersQuotesAndAmountsAsTyped)
{
    // A typed payer: 9999 and the name, quotes single; amounts as typed.
    frmAddCost add;
    add.SetCategory("Bride's Attire");
    ASSERT_EQ(Accept(add, [&] {
                  Box(add, "Name")->m_Text = "O'Brien's cake";
                  // "007" checks that the column keeps the text as typed, while m_Budget holds its
                  // value, 7.
                  Box(add, "Budget")->m_Text = "007";
                  Box(add, "PayerName")->m_Text = "Mrs O'Neill";
                  add.m_PayerIsGuest = false;
              }),
              IDOK);
    const CString row = CString::Formatted("SELECT * FROM Costs WHERE ID=%i", add.m_CostID);
    // Single quotes in the name, the category and the payer reach the row unchanged.
    EXPECT_EQ(Field(row, "Name"), CString("O'Brien's cake"));
    EXPECT_EQ(Field(row, "CategoryID"), CString("Bride's Attire"));
    EXPECT_EQ(Field(row, "PayerID"), CString("9999"));
    EXPECT_EQ(Field(row, "PayerName"), CString("Mrs O'Neill"));
    EXPECT_EQ(Field(row, "Budget"), CString("007"));
    EXPECT_EQ(add.m_Name, CString("O'Brien's cake"));
    EXPECT_EQ(add.m_PayerName, CString("Mrs O'Neill"));
    EXPECT_EQ(add.m_Budget, 7);

    // The guest option ignores a typed name and leaves the stored one.
    frmEditCost edit;
    edit.m_CostID = add.m_CostID;
    edit.m_Name = add.m_Name;
    edit.m_PayerID = 0;
    edit.m_PayerName = "Main Payer";
    // This popup opens on the guest option with payer 0, so the text typed into PayerName is not
    // written.
    ASSERT_EQ(Accept(edit, [&] { Box(edit, "PayerName")->m_Text = "Ignored"; }), IDOK);
    EXPECT_EQ(Field(row, "PayerID"), CString("0"));
    // The old typed name stays in the column, but with ID 0 the loader shows the cost as the main
    // payer's.
    EXPECT_EQ(Field(row, "PayerName"), CString("Mrs O'Neill"));
    EXPECT_EQ(edit.m_PayerName, CString("Main Payer"));
}

TEST_F(PopupTest, AFailedInsertSaysSoAndAddsNothing)
{
    // The trigger aborts every insert into Costs, so the write fails after all the checks have
    // passed.
    Execute("CREATE TRIGGER NoCake BEFORE INSERT ON Costs BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmAddCost popup;
    popup.SetCategory("Cakes");
    EXPECT_EQ(Accept(popup, [&] { Box(popup, "Name")->m_Text = "Sponge"; }), -2);
    EXPECT_EQ(LastNotice(), CString("Your change to the budget could not be saved."));
    EXPECT_EQ(Count("Costs"), 0);
    // After the failure, m_CostID stays at -1.
    EXPECT_EQ(popup.m_CostID, -1);
}

TEST_F(PopupTest, CategoryNamesStayDistinct)
{
    AddCategory("Flowers", 0);
    AddCost("flowers", "Roses", "5");
    AddCost("Flowers", "Lilies", "5");
    frmAddBudgetCategory add;
    // A new category takes the OrderOf one above this value.
    add.m_HighestOrderOf = 14;
    // "flowers" matches "Flowers" ignoring case, so it is refused as a duplicate.
    EXPECT_EQ(Accept(add, [&] { Box(add, "Name")->m_Text = "flowers"; }), -2);
    EXPECT_EQ(LastNotice(), CString("You already have a category with this name. Please enter a different name, or "
                                    "click 'Cancel'"));
    frmAddBudgetCategory empty;
    // The fill does nothing, so the name box stays empty.
    EXPECT_EQ(Accept(empty, [] {}), -2);
    EXPECT_EQ(LastNotice(), CString("Please enter a name for this category, or click 'Cancel'"));
    frmAddBudgetCategory shoes;
    shoes.m_HighestOrderOf = 14;
    ASSERT_EQ(Accept(shoes, [&] { Box(shoes, "Name")->m_Text = "Bride's Shoes"; }), IDOK);
    // 14 + 1 = 15.
    EXPECT_EQ(Field("SELECT * FROM CostCategories WHERE Name='Bride''s Shoes'", "OrderOf"), CString("15"));
    EXPECT_EQ(shoes.m_CategoryName, CString("Bride's Shoes"));

    frmEditBudgetCategory upper;
    upper.m_CategoryName = "Flowers";
    // Changing only the case of a category's own name is accepted.
    ASSERT_EQ(Accept(upper, [&] { Box(upper, "EditCategory")->m_Text = "FLOWERS"; }), IDOK);
    // BINARY collation compares exactly, so a count of 2 shows both costs, "flowers" and
    // "Flowers", moved to "FLOWERS": a rename moves the costs whose category matches the old name
    // ignoring case.
    EXPECT_EQ(Field("SELECT COUNT(*) AS N FROM Costs WHERE CategoryID='FLOWERS' COLLATE BINARY", "N"), CString("2"));
    frmEditBudgetCategory clash;
    clash.m_CategoryName = "FLOWERS";
    // Renaming onto another category's name, in any case, is refused.
    EXPECT_EQ(Accept(clash, [&] { Box(clash, "EditCategory")->m_Text = "bride's shoes"; }), -2);
}

TEST_F(PopupTest, AFailedRenameMovesNothing)
{
    AddCategory("Flowers", 0);
    AddCost("Flowers", "Roses", "5");
    // The trigger aborts every update of CostCategories, so the rename itself fails.
    Execute("CREATE TRIGGER NoRename BEFORE UPDATE ON CostCategories BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmEditBudgetCategory rename;
    rename.m_CategoryName = "Flowers";
    EXPECT_EQ(Accept(rename, [&] { Box(rename, "EditCategory")->m_Text = "Blooms"; }), -2);
    EXPECT_EQ(LastNotice(), CString("Your change to the budget could not be saved."));
    // The cost keeps its old category name, so no cost is moved when the category cannot be
    // renamed.
    EXPECT_EQ(Field("SELECT * FROM Costs", "CategoryID"), CString("Flowers"));
}

TEST_F(PopupTest, ValuePopupsStoreTheNumberTyped)
{
    AddCategory("Cakes", 0);
    const int id = AddCost("Cakes", "Sponge", "12.75", "-40", "0");
    // The cases run in order on one row, so a refused case leaves what the case before stored:
    // AmountPaid stays 7 after the empty entry, and Budget stays 12 after 99999999999, which is
    // more than 2147483647. The row starts with a budget of 12.75, and accepting the popup opened
    // at 12 stores 12.
    struct Case {
        std::function<frmEditValue*()> make;
        int value;
        const char* typed; // null: accept as opened
        const char* column;
        int result;
        const char* stored;
        const char* notice;
    } cases[] = {
        {[] { return new frmEditBudgetValue; }, 12, nullptr, "Budget", IDOK, "12", nullptr},
        {[] { return new frmEditCostValue; }, -40, nullptr, "ActualCost", IDOK, "-40", nullptr},
        {[] { return new frmEditPaidValue; }, 0, "007", "AmountPaid", IDOK, "7", nullptr},
        {[] { return new frmEditPaidValue; }, 0, "", "AmountPaid", -2, "7", "Please enter a value."},
        {[] { return new frmEditBudgetValue; }, 0, "99999999999", "Budget", -2, "12",
         "Please enter a value no larger than 2147483647."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<frmEditValue> popup(c.make());
        popup->m_Value = c.value;
        popup->m_CostID = id;
        CString opened;
        const int result = Accept(*popup, [&] {
            opened = Box(*popup, "Value")->m_Text;
            if (c.typed)
                Box(*popup, "Value")->m_Text = c.typed;
        });
        // The Value box opens showing m_Value as a whole number.
        EXPECT_EQ(opened, CString::Formatted("%i", c.value));
        EXPECT_EQ(result, c.result) << c.column;
        EXPECT_EQ(Field("SELECT * FROM Costs", c.column), CString(c.stored)) << c.column;
        if (c.notice)
            EXPECT_EQ(LastNotice(), CString(c.notice));
        else
            EXPECT_EQ(popup->m_Value, CString(c.stored).ToInt());
    }
}

// As people type a cost in their language: thousands grouped as their
// desktop groups them are stored whole, and a decimal separator is refused
// aloud, its digits never joining the ones before (12,50 was stored as
// 1250, and the sheet went 681% over).
TEST_F(PopupTest, AmountsAreTakenAsTheDesktopWritesThemAndADecimalNeverMakesThemLarger)
{
    AddCategory("Cakes", 0);
    const struct {
        const char* language;
        const char* typed;
        const char* shown;
        const char* stored;
        int notices; // WHOLE_ONLY, told at once for each of the two boxes
    } cases[] = {
        {CNumericLocale::kComma, "12,50", "12", "12", 2},
        {CNumericLocale::kPoint, "12.50", "12", "12", 2},
        {CNumericLocale::kPoint, "12,500", "12,500", "12500", 0},
        {CNumericLocale::kComma, "12.500", "12.500", "12500", 0},
        {CNumericLocale::kSpace, "12\u202F500", "12\u202F500", "12500", 0},
        {CNumericLocale::kSpace, "12,50", "12", "12", 2},
        {CNumericLocale::kSpace, "1.500", "1", "1", 2}, // neither 1500 nor 1.5
    };
    // Each case types into the Budget and Cost boxes key by key through the driver, under the
    // number format the case names.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on " + c.language);
        CNumericLocale language(c.language);
        m_Notices.clear();
        frmAddCost popup;
        popup.SetCategory("Cakes");
        CString shown;
        const int result = Accept(popup, [&] {
            Box(popup, "Name")->m_Text = "Sponge";
            CFormDriver driver(&popup);
            driver.WaitUntilShown(5000); // a press before then is lost
            for (const char* key : {"Budget", "Cost"}) {
                // The box is emptied first so that the typed keys alone make up its text.
                Box(popup, key)->m_Text.Empty();
                driver.TypeInto(key, c.typed);
            }
            shown = Box(popup, "Cost")->m_Text;
        });
        EXPECT_EQ(result, IDOK);
        // A decimal separator is refused as it is typed and the digits after it are dropped, so
        // "12,50" shows as "12"; a group separator of the current format stays in the box.
        EXPECT_EQ(shown, CString(c.shown));
        // One WHOLE_ONLY notice per box when a decimal is refused, and none when the text is only
        // grouped.
        EXPECT_EQ(m_Notices, std::vector<CString>(c.notices, CNumberEntry::WHOLE_ONLY));
        EXPECT_EQ(Field("SELECT * FROM Costs ORDER BY ID DESC", "ActualCost"), CString(c.stored));
        // Grouped text is stored without its separators, so "12,500" becomes 12500.
        EXPECT_EQ(Field("SELECT * FROM Costs ORDER BY ID DESC", "Budget"), CString(c.stored));
    }

    // A decimal or a grouping that is not in threes that reached a box
    // without being typed is refused on accept in every amount popup, and
    // nothing is stored; grouped thousands are stored without the grouping.
    CNumericLocale english(CNumericLocale::kPoint);
    const int id = AddCost("Cakes", "Candles", "5");
    m_Notices.clear();
    frmEditPaidValue paid;
    paid.m_CostID = id;
    // Set straight into the box, so the typing filter never saw the decimal; the accept refuses
    // it.
    EXPECT_EQ(Accept(paid, [&] { Box(paid, "Value")->m_Text = "12.50"; }), -2);
    frmSetBudget overall;
    // "2,00,0" is grouped but not in threes, so it is refused with the grouping notice.
    EXPECT_EQ(Accept(overall, [&] { Box(overall, "Budget")->m_Text = "2,00,0"; }), -2);
    ASSERT_EQ(m_Notices.size(), 2u);
    EXPECT_EQ(m_Notices[0], CString(CNumberEntry::WHOLE_ONLY));
    EXPECT_EQ(m_Notices[1], CNumberEntry::GroupingNotice());
    EXPECT_EQ(Field(CString::Formatted("SELECT * FROM Costs WHERE ID=%i", id), "AmountPaid"), CString("0"));
    // Neither refusal wrote anything.
    EXPECT_EQ(Setting("OverallBudget"), CString("0"));
    // The same popup object runs a second time; "25,000", grouped in threes, is stored as 25000.
    EXPECT_EQ(Accept(overall, [&] { Box(overall, "Budget")->m_Text = "25,000"; }), IDOK);
    EXPECT_EQ(Setting("OverallBudget"), CString("25000"));
}

TEST_F(PopupTest, LeavingAPopupWritesNothing)
{
    AddCategory("Cakes", 0);
    const int id = AddCost("Cakes", "Sponge", "12", "0", "0");
    // Three ways out of the dialog: the Cancel element, the Escape key and the window's close
    // element.
    std::function<void(CFormDriver&)> ways[] = {
        [](CFormDriver& driver) { driver.ClickElement("Cancel"); },
        [](CFormDriver& driver) { driver.PressKey(VK_ESCAPE); },
        [](CFormDriver& driver) { driver.ClickElement("CloseWindow"); },
    };
    for (auto& way : ways) {
        frmEditBudgetValue popup;
        popup.m_Value = 12;
        popup.m_CostID = id;
        const int result = CWndDriver::RunModal(popup, [&](CDialog&) {
            // A new value is typed before leaving, so finding the old 12 afterwards shows that
            // leaving wrote nothing.
            Box(popup, "Value")->m_Text = "99";
            CFormDriver driver(&popup);
            way(driver);
        });
        // Every way out ends the dialog with 0.
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Field("SELECT * FROM Costs", "Budget"), CString("12"));
    }
}

TEST_F(PopupTest, EnterAcceptsTheValuePopupsButNotTheOptionsPopups)
{
    AddCategory("Cakes", 0);
    const int id = AddCost("Cakes", "Sponge", "12", "0", "0");
    frmEditBudgetValue value;
    value.m_Value = 15;
    value.m_CostID = id;
    EXPECT_EQ(CWndDriver::RunModal(value, [&](CDialog&) { CFormDriver(&value).PressKey(VK_RETURN); }), IDOK);
    // Enter accepts the opened value, 15, over the stored 12.
    EXPECT_EQ(Field("SELECT * FROM Costs", "Budget"), CString("15"));

    frmSetBudget set;
    set.m_OverallBudget = 100;
    EXPECT_EQ(CWndDriver::RunModal(set, [&](CDialog&) {
                  CFormDriver(&set).PressKey(VK_RETURN);
                  // Lets the Enter press be handled before the dialog is ended by hand; had Enter
                  // accepted, RunModal would have returned that code instead of -3.
                  CWndDriver::ProcessEvents();
                  set.EndDialog(-3);
              }),
              -3);
    frmBudgetOptions options;
    EXPECT_EQ(CWndDriver::RunModal(options, [&](CDialog&) {
                  CFormDriver(&options).PressKey(VK_RETURN);
                  CWndDriver::ProcessEvents();
                  options.EndDialog(-3);
              }),
              -3);
}

TEST_F(PopupTest, SetBudgetNeverGoesBeneathTheSheet)
{
    frmSetBudget low;
    low.m_SheetTotal = 5000;
    // 4999 is one under the sheet total of 5000.
    EXPECT_EQ(Accept(low, [&] { Box(low, "Budget")->m_Text = "4999"; }), -2);
    EXPECT_EQ(LastNotice(), CString("The items in your budget sheet currently total 5000. Your budget cannot be set "
                                    "beneath this amount. If you wish to lower your budget, first remove some items "
                                    "from your budget sheet."));
    frmSetBudget exact;
    exact.m_SheetTotal = 5000;
    // A budget equal to the sheet total is allowed.
    EXPECT_EQ(Accept(exact, [&] { Box(exact, "Budget")->m_Text = "5000"; }), IDOK);
    EXPECT_EQ(exact.m_OverallBudget, 5000);
    EXPECT_EQ(Setting("OverallBudget"), CString("5000"));
    // Accepting also marks the budget screen as entered.
    EXPECT_EQ(Setting("BudgetScreenEntered"), CString("1"));
    frmSetBudget empty;
    // An empty budget is refused.
    EXPECT_EQ(Accept(empty, [&] { Box(empty, "Budget")->m_Text = ""; }), -2);
}

TEST_F(PopupTest, OptionsMarkAndStoreTheView)
{
    struct Case {
        CPoint click;
        const char* stored;
    } cases[] = {{CPoint(45, 145), "2"}, {CPoint(51, 131), "1"}, {CPoint(52, 145), "1"}};
    for (const Case& c : cases) {
        Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
        frmBudgetOptions options;
        EXPECT_EQ(Accept(options, [&] { options.OnElementClick(0, c.click); }), IDOK);
        EXPECT_EQ(Field("SELECT * FROM Settings WHERE Name='ViewMode'", "Value1"), CString(c.stored));
    }
    frmBudgetOptions fromStored; // starts from the view stored: '1'
    // With '1' stored, the form opens with m_CostsOnly at 0.
    EXPECT_EQ(fromStored.m_CostsOnly, 0);
}

} // namespace
