// The view chooser: the choice it stores, its click squares, and leaving
// without a choice.

#include "CBudgetFixture.h"

#include "budget/RegisterBudget.h"
#include "budget/frmBudgetViewChoice.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"

namespace {

using ViewChoiceTest = CBudgetFixture;

// Reads Value1 of the COSTS ViewMode setting without an end-of-set check, so that row must exist;
// in a fresh install it reads "9999" until the chooser stores a view.
CString ViewMode()
{
    CDbRecordsetPtr recordset;
    OpenRecordset(recordset, "SELECT * FROM Settings WHERE Type='COSTS' AND Name='ViewMode'");
    SetCurrentRecordset(recordset);
    return ReadFieldString("Value1");
}

TEST_F(ViewChoiceTest, FinishStoresTheMarkedView)
{
    // Each case lists clicks on the chooser and the value Finish must store. With no clicks "1" is
    // stored. A click at (70, 300) marks view 2. A later click at (77, 179) marks view 1 again,
    // while (78, 179) and (200, 200) miss it and leave 2.
    struct Case {
        std::vector<CPoint> clicks;
        const char* stored;
    } cases[] = {
        {{}, "1"},
        {{CPoint(70, 300)}, "2"},
        {{CPoint(70, 300), CPoint(77, 179)}, "1"},
        {{CPoint(70, 300), CPoint(78, 179)}, "2"},
        {{CPoint(70, 300), CPoint(200, 200)}, "2"},
    };
    for (const Case& c : cases) {
        frmBudgetViewChoice choice(nullptr);
        // RunModal runs the lambda inside the dialog's modal loop and gives back the code the
        // dialog ended with.
        const int result = CWndDriver::RunModal(choice, [&c, &choice](CDialog&) {
            for (CPoint point : c.clicks)
                choice.OnElementClick(0, point);
            CFormDriver(&choice).ClickElement("Finish");
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(ViewMode(), CString(c.stored));
    }
    // None of the five runs may raise a notice.
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(ViewChoiceTest, LeavingWithoutFinishWritesNothing)
{
    // The three ways of closing without Finish: the Cancel element, the Escape key and the
    // window's close element.
    std::function<void(CFormDriver&)> ways[] = {
        [](CFormDriver& driver) { driver.ClickElement("Cancel"); },
        [](CFormDriver& driver) { driver.PressKey(VK_ESCAPE); },
        [](CFormDriver& driver) { driver.ClickElement("CloseWindow"); },
    };
    for (auto& way : ways) {
        frmBudgetViewChoice choice(nullptr);
        const int result = CWndDriver::RunModal(choice, [&way, &choice](CDialog&) {
            // View 2 is marked first, so any write would change the stored value; reading "9999"
            // afterwards shows nothing was written.
            choice.OnElementClick(0, CPoint(70, 300));
            CFormDriver driver(&choice);
            way(driver);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ViewMode(), CString("9999"));
    }
}

TEST_F(ViewChoiceTest, AFailedStoreSaysSoAndKeepsTheChooserOpen)
{
    // The trigger aborts every update of the ViewMode row, so the accept's store fails.
    Execute("CREATE TRIGGER NoViews BEFORE UPDATE ON Settings WHEN OLD.Name = 'ViewMode' "
            "BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmBudgetViewChoice choice(nullptr);
    bool stillOpen = false;
    const int result = CWndDriver::RunModal(choice, [&choice, &stillOpen](CDialog&) {
        // The accept runs directly; once the events are processed, IsModalRunning shows whether
        // the chooser stayed open. EndDialog(0) then closes it so RunModal can return.
        choice.OnAccept();
        CWndDriver::ProcessEvents();
        stillOpen = choice.IsModalRunning();
        choice.EndDialog(0);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString("Your change to the budget could not be saved."));
    EXPECT_EQ(ViewMode(), CString("9999"));
}

TEST(BudgetRegistration, TheShellOpensTheRealChooserAndScreen)
{
    // Both tables are emptied before and after, so registrations made elsewhere neither help nor
    // disturb this check.
    CScreenTable::ResetForTests();
    CPopupTable::ResetForTests();
    RegisterBudgetScreens();
    // dynamic_cast gives null unless the popup table built the real chooser class for this ID.
    std::unique_ptr<frmBase> popup = CPopupTable::Create(POPUP_BUDGETVIEWCHOICE, nullptr);
    EXPECT_NE(dynamic_cast<frmBudgetViewChoice*>(popup.get()), nullptr);
    const CScreenKey* costs = CScreenTable::Find("COSTS");
    ASSERT_NE(costs, nullptr);
    std::unique_ptr<frmBase> screen(costs->m_Create(nullptr));
    EXPECT_NE(dynamic_cast<frmBudget*>(screen.get()), nullptr);
    EXPECT_EQ(CString(costs->m_Title), CString("Orvanta: Budget"));
    CScreenTable::ResetForTests();
    CPopupTable::ResetForTests();
}

} // namespace
