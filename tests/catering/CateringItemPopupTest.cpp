// The add and edit popups of a catering item: the checks in their order
// with their messages, taken meal options, the row each accept writes.

#include "catering/frmCateringItemPopup.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/CNotice.h"
#include "framework/frmMessageBox.h"
#include "plan/catering/CCateringPlan.h"
#include "textbox/CNumberEntry.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CNumericLocale.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every field starts at -1 or empty, so a LastRow read from an empty table cannot be mistaken for
// a stored zero.
struct CRow {
    std::string name, type, chosen;
    int quantity = -1, perTable = -1, option = -1, myIndex = -1;
    double price = -1;
};

// Rows are read newest first by ID, so the first row is the one just written.
CRow LastRow()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM CateringItems ORDER BY ID DESC");
    CRow row;
    if (rs.IsEOF())
        return row;
    row.name = rs.GetField("Name").text;
    row.type = rs.GetField("Type").text;
    row.chosen = rs.GetField("ChosenGuests").text;
    row.quantity = ReadFieldInt(rs, "Quantity");
    row.perTable = ReadFieldInt(rs, "TableMultiplier");
    row.option = ReadFieldInt(rs, "MainMealOption");
    row.myIndex = ReadFieldInt(rs, "MyIndex");
    row.price = ReadFieldFloat(rs, "Price");
    return row;
}

// Used to learn the ID of a row the test has just inserted.
std::int64_t LastRowId()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT MAX(ID) AS Last FROM CateringItems");
    return rs.IsEOF() ? 0 : rs.GetField("Last").integer;
}

int RowCount()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT ID FROM CateringItems");
    return rs.GetRecordCount();
}

} // namespace

class CateringItemPopupTest : public ::testing::Test {
protected:
    // Every test gets one guest, Anna, with Reception 'Yes'. Her ID is used by IncludeAnna and to
    // build the stored guest text "|ID|".
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Anna = static_cast<int>(FixtureInsert(
            g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES ('Anna', 'Brook', 'Yes')"));
    }

    // Runs the popup, fills it inside its loop and accepts; gives the
    // result. With notice, the accept is expected to refuse: the notice's
    // text comes back and the popup is cancelled.
    int Accept(frmCateringItemPopup& popup, const std::function<void(frmCateringItemPopup&)>& fill,
               std::string* notice = nullptr)
    {
        // The filler runs inside the modal loop, and the repaint then shows the fields of the
        // chosen type. When a notice is wanted, a watcher is armed first. The message box is modal
        // and opens inside OnAccept, so the watcher reads its text and closes it with IDOK within
        // 2000 ms. A refused accept leaves the popup open, so it is ended with IDCANCEL, and that
        // is the result.
        return CWndDriver::RunModal(popup, [&](CDialog& d) {
            auto& form = static_cast<frmCateringItemPopup&>(d);
            fill(form);
            form.Invalidate(FALSE);
            form.UpdateWindow(); // the paint shows the chosen type's fields
            if (notice)
                CWndDriver::WhenModalShown([notice](CDialog& box) {
                    *notice = dynamic_cast<frmMessageBox&>(box).m_Message.ToUtf8();
                    box.EndDialog(IDOK);
                }, 2000);
            form.OnAccept();
            if (notice)
                d.EndDialog(IDCANCEL);
        });
    }

public:
    static void Set(frmCateringItemPopup& form, const char* key, const char* text) { form.SetText(key, text); }

    // Moves Anna from the not-included list to the included one. It returns at the first match,
    // because RemoveAt shifts the later entries; if she is not listed, nothing changes.
    void IncludeAnna(frmCateringItemPopup& form)
    {
        for (int i = 0; i < form.m_NotIncludedGuests.GetSize(); ++i)
            if (form.m_NotIncludedGuests[i].m_ID == m_Anna) {
                form.m_IncludedGuests.Add(form.m_NotIncludedGuests[i]);
                form.m_NotIncludedGuests.RemoveAt(i);
                return;
            }
    }

protected:
    CTestInstall m_Install;
    int m_Anna = 0;
};

TEST_F(CateringItemPopupTest, TheChecksRunInOrderWithTheirMessages)
{
    // Each case fills just enough to pass the checks before the one it targets, so the message
    // names the first check that refuses. For example, "no price" has a name and a type but no
    // price.
    struct {
        const char* what;
        std::function<void(CateringItemPopupTest&, frmCateringItemPopup&)> fill;
        const char* message;
    } cases[] = {
        {"no name", [](auto&, auto& f) { Set(f, "Type", "Per Head"); },
         "Please enter a name for this catering item, or click 'Cancel'"},
        {"no type", [](auto&, auto& f) { Set(f, "ItemName", "Buffet"); },
         "Please choose how this catering item is charged, or click 'Cancel'"},
        {"no price", [](auto&, auto& f) { Set(f, "ItemName", "Buffet"), Set(f, "Type", "Per Head"); },
         "Please enter a price per head for this catering item, or click 'Cancel'"},
        {"no guests",
         [](auto&, auto& f) { Set(f, "ItemName", "Buffet"), Set(f, "Type", "Per Head"), Set(f, "Price", "12"); },
         "The number of guests selected currently totals zero."},
        {"a letter in the price",
         [](auto& t, auto& f) {
             // Anna is included, so the guest count cannot be what refuses this price.
             Set(f, "ItemName", "Buffet"), Set(f, "Type", "Per Head"), Set(f, "Price", "12a");
             t.IncludeAnna(f);
         },
         "Please enter only digits or decimal points in the 'Price' field"},
        {"an oversized count",
         [](auto&, auto& f) {
             // The eleven-digit bottle count is beyond a 32-bit int and must get the
             // smaller-number message.
             Set(f, "ItemName", "Wine"), Set(f, "Type", "Per Bottle"), Set(f, "NumBottles", "99999999999");
         },
         "Please enter a smaller number, or click 'Cancel'"},
    };
    for (const auto& c : cases) {
        frmAddCateringItem popup;
        std::string notice;
        // A new popup for each case; a row count of 0 afterwards shows that no refused accept
        // wrote anything.
        Accept(popup, [&](frmCateringItemPopup& f) { c.fill(*this, f); }, &notice);
        EXPECT_EQ(notice, c.message) << c.what;
        EXPECT_EQ(RowCount(), 0) << c.what;
    }
}

// The first Per Head item checks the stored form of each field: the type key "PerHead", "1.20"
// read as 1.2, the guest list "|ID|", option 1 for "Main meal <adult>", and MyIndex 0 as the first
// row.
TEST_F(CateringItemPopupTest, TheAddPopupWritesEachChargeTypeAtTheEndOfTheList)
{
    {
        frmAddCateringItem popup;
        EXPECT_EQ(Accept(popup, [&](frmCateringItemPopup& f) {
                      Set(f, "ItemName", "Chef's Special");
                      Set(f, "Type", "Per Head");
                      Set(f, "Price", "1.20");
                      Set(f, "MainMealOptions", "Main meal <adult>");
                      IncludeAnna(f);
                  }),
                  IDOK);
        CRow row = LastRow();
        EXPECT_EQ(row.name, "Chef's Special");
        EXPECT_EQ(row.type, "PerHead");
        EXPECT_DOUBLE_EQ(row.price, 1.2);
        EXPECT_EQ(row.chosen, "|" + std::to_string(m_Anna) + "|");
        EXPECT_EQ(row.option, 1);
        EXPECT_EQ(row.myIndex, 0);
    }
    // For each type, the expected Quantity and TableMultiplier after typing 3 into its count box.
    // Per Table stores 3 as the multiplier with quantity 0, the other counted types store quantity
    // 3, and One Off Cost has no count box but stores quantity 1.
    struct {
        const char* type;
        const char* countKey;
        const char* priceKey;
        const char* key;
        int quantity, perTable;
    } types[] = {
        {"Per Table", "ItemsPerTable", "PricePerTableItem", "PerTable", 0, 3},
        {"Per Glass", "NumGlasses", "PricePerGlass", "PerGlass", 3, 0},
        {"Per Bottle", "NumBottles", "PricePerBottle", "PerBottle", 3, 0},
        {"Per Unit", "NumUnits", "PricePerUnit", "PerUnit", 3, 0},
        {"One Off Cost", nullptr, "OneOffCost", "OneOffCost", 1, 0},
    };
    // The Per Head item holds index 0, so each later add must land one place further along: 1 to
    // 5.
    int expectedIndex = 1;
    for (const auto& t : types) {
        frmAddCateringItem popup;
        EXPECT_EQ(Accept(popup, [&](frmCateringItemPopup& f) {
                      Set(f, "ItemName", t.type);
                      Set(f, "Type", t.type);
                      if (t.countKey)
                          Set(f, t.countKey, "3");
                      Set(f, t.priceKey, "12.50");
                  }),
                  IDOK);
        CRow row = LastRow();
        EXPECT_EQ(row.type, t.key);
        EXPECT_EQ(row.quantity, t.quantity) << t.type;
        EXPECT_EQ(row.perTable, t.perTable) << t.type;
        EXPECT_DOUBLE_EQ(row.price, 12.5) << t.type;
        EXPECT_EQ(row.myIndex, expectedIndex++) << t.type;
    }
    // Empty boxes of the other types store 0.
    frmAddCateringItem popup;
    // A Per Glass item with its count and price boxes left empty is accepted, and both are stored
    // as 0.
    EXPECT_EQ(Accept(popup, [&](frmCateringItemPopup& f) { Set(f, "ItemName", "Later"), Set(f, "Type", "Per Glass"); }),
              IDOK);
    EXPECT_EQ(LastRow().quantity, 0);
    EXPECT_DOUBLE_EQ(LastRow().price, 0);
}

TEST_F(CateringItemPopupTest, AMealOptionIsTakenOnlyByAPerHeadItemAndTheEditedItemKeepsItsOwn)
{
    std::string anna = "|" + std::to_string(m_Anna) + "|";
    // Roast, a Per Head item for Anna, holds option 1; Wine, a Per Bottle item, holds option 2.
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO CateringItems (Name, Type, Price, ChosenGuests, MainMealOption, MyIndex) "
                           "VALUES ('Roast', 'PerHead', 12, ?, 1, 0)",
                           {anna}));
    int roast = static_cast<int>(LastRowId());
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO CateringItems (Name, Type, Quantity, Price, MainMealOption, MyIndex) "
                           "VALUES ('Wine', 'PerBottle', 5, 9, 2, 1)"));

    // option is captured by value because the returned filler runs after the call to fillPerHead
    // has ended.
    auto fillPerHead = [&](const char* option) {
        return [&, option](frmCateringItemPopup& f) {
            Set(f, "ItemName", "Another");
            Set(f, "Type", "Per Head");
            Set(f, "Price", "10");
            Set(f, "MainMealOptions", option);
            IncludeAnna(f);
        };
    };
    std::string notice;
    frmAddCateringItem taken;
    // "Main meal <adult>" is Roast's option, so the new item is refused with this notice.
    Accept(taken, fillPerHead("Main meal <adult>"), &notice);
    EXPECT_EQ(notice, "The chosen meal option has already been taken by another item.");
    // The option Wine holds stays free, because only a Per Head item takes an option.
    frmAddCateringItem freeOption;
    EXPECT_EQ(Accept(freeOption, fillPerHead("Main meal vegetarian <adult>")), IDOK)
        << "the wine item's old option blocks nothing";

    // The edit popup shows the item and keeps its own option.
    frmEditCateringItem edit;
    // Set before RunModal, so the popup loads Roast when it opens.
    edit.m_ItemID = roast;
    std::string shownPrice, shownOption;
    int included = -1;
    // The filler reads what the popup shows before changing only the name.
    EXPECT_EQ(Accept(edit, [&](frmCateringItemPopup& f) {
                  shownPrice = f.Text("Price").ToUtf8();
                  shownOption = f.Text("MainMealOptions").ToUtf8();
                  included = f.m_IncludedGuests.GetSize();
                  Set(f, "ItemName", "Roast beef");
              }),
              IDOK);
    // The stored price of 12 is shown with two decimals.
    EXPECT_EQ(shownPrice, "12.00");
    EXPECT_EQ(shownOption, "Main meal <adult>");
    EXPECT_EQ(included, 1);
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM CateringItems WHERE ID=?", {roast});
    EXPECT_EQ(rs.GetField("Name").text, "Roast beef");
    // Roast keeps option 1 and Anna, so the edit does not count the item's own option as taken by
    // another.
    EXPECT_EQ(ReadFieldInt(rs, "MainMealOption"), 1);
    EXPECT_EQ(rs.GetField("ChosenGuests").text, anna);
}

// Typed as people type them in their language: the decimal separator (or a
// point where it cannot group digits) goes in once, and the price is stored
// in the C locale, so 4 units at 12,50 cost 50.00. On a French desktop a
// point that may group digits (1.500) is refused on accept, never stored as
// 1.5.
TEST_F(CateringItemPopupTest, APriceTypedWithTheUsersSeparatorIsStoredAsThatPrice)
{
    // The two desktop number settings used below: one with a decimal comma, one that groups digits
    // with a space.
    const char* const german = CNumericLocale::kComma;
    const char* const french = CNumericLocale::kSpace;
    std::vector<CString> notices;
    // The hook gathers notices into a local vector, so typing notices and accept notices can be
    // told apart; it is cleared at the end.
    SetNoticeHook([&](const CNoticeRequest& request) {
        notices.push_back(request.m_Message);
        return 0;
    });
    struct {
        const char* language;
        const char* typed;
        const char* shown;
        const char* notice; // null: none
        double stored;      // 0: refused on accept, nothing stored
    } cases[] = {
        {german, "12,50", "12,50", nullptr, 12.5},
        {german, "12.50", "12.50", nullptr, 12.5},
        {german, "12.5.0", "12.5", CNumberEntry::ONE_SEPARATOR, 12.5}, // the second point and what follows stay out
        {german, "12,5,0", "12,5", CNumberEntry::ONE_SEPARATOR, 12.5},
        {french, "12,50", "12,50", nullptr, 12.5},
        {french, "12.50", "12.50", nullptr, 12.5},
        {french, "1\u202F500,25", "1\u202F500,25", nullptr, 1500.25},
        {french, "1.500", "1.500", CNumberEntry::POINT_SEPARATOR, 0},
    };
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on " + c.language);
        // The number setting applies for this case only, while the object lives.
        CNumericLocale language(c.language);
        notices.clear();
        frmAddCateringItem popup;
        CString shown;
        const int result = CWndDriver::RunModal(popup, [&](CDialog& d) {
            auto& f = static_cast<frmCateringItemPopup&>(d);
            Set(f, "ItemName", "Favours"), Set(f, "Type", "Per Unit");
            f.Invalidate(FALSE);
            f.UpdateWindow(); // the paint shows the chosen type's fields
            CFormDriver driver(&f);
            // A key press sent before the popup is shown would be lost, so typing waits for it, up
            // to 5000 ms.
            driver.WaitUntilShown(5000); // a press before then is lost
            driver.TypeInto("NumUnits", "4");
            driver.TypeInto("PricePerUnit", c.typed);
            shown = f.Text("PricePerUnit");
            // Notices raised while typing are counted apart, so only a notice from the accept
            // marks a refusal.
            const size_t typingNotices = notices.size();
            f.OnAccept();
            // A refused popup is still open and is ended with -2, a code the popup's own buttons
            // do not give.
            if (notices.size() > typingNotices)
                d.EndDialog(-2); // refused: still open
        });
        EXPECT_EQ(shown, CString(c.shown));
        EXPECT_EQ(notices, c.notice ? std::vector<CString>{c.notice} : std::vector<CString>{});
        EXPECT_EQ(result, c.stored ? IDOK : -2);
        if (c.stored)
            ++stored;
        // stored counts only accepted cases, so the table must gain exactly one row per accept and
        // none per refusal.
        ASSERT_EQ(RowCount(), stored);
        if (c.stored) {
            CRow row = LastRow();
            EXPECT_DOUBLE_EQ(row.price, c.stored);
            EXPECT_EQ(row.quantity, 4);
            CCateringPlan plan(g_MainConnection);
            plan.LoadItems();
            // The total must equal price × 4 units × 100. For example, 12.5 gives 5000 and 1500.25
            // gives 600100.
            EXPECT_EQ(plan.ComputeTotal(plan.m_ItemCount - 1, 0), static_cast<std::int64_t>(c.stored * 400));
        }
    }
    SetNoticeHook({});
}

// Text that reaches a box past its filter is checked on accept: a price
// with two separators or a count with one is refused, never read in part.
TEST_F(CateringItemPopupTest, APriceOrCountThatIsNotOneNumberIsRefused)
{
    // Set writes the text without the typing filter, so only the check on accept can refuse it.
    struct {
        const char* count;
        const char* price;
        const char* message;
    } cases[] = {
        {"4", "1.2.3", CNumberEntry::ONE_SEPARATOR},
        {"4", "12a", CNumberEntry::NOT_A_NUMBER},
        {"4", "2147483648", "Please enter a smaller number, or click 'Cancel'"},
        {"12,5", "3", CNumberEntry::WHOLE_ONLY},
    };
    for (const auto& c : cases) {
        frmAddCateringItem popup;
        std::string notice;
        Accept(popup, [&](frmCateringItemPopup& f) {
            Set(f, "ItemName", "Wine"), Set(f, "Type", "Per Bottle");
            Set(f, "NumBottles", c.count), Set(f, "PricePerBottle", c.price);
        }, &notice);
        // The price 2147483648, one past the largest 32-bit int, gets the smaller-number message.
        // The count "12,5" gets the whole-numbers message.
        EXPECT_EQ(notice, c.message) << c.price;
        EXPECT_EQ(RowCount(), 0) << c.price;
    }
}
