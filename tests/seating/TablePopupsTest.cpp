// The add-table and rename-table popups: what they offer and show, the
// spin boxes' bounds, the accept's checks in order with their notices, the
// add popup's tutorial stage, and the rename's row.

#include "seating/frmAddTable.h"
#include "seating/frmRenameTable.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds a 2 x 2 table at the origin and returns its ID.
int AddTable(const char* name)
{
    return static_cast<int>(FixtureInsert(
        g_MainConnection, "INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, 0, 0, 2, 2)",
        {name}));
}

// Gives "(none)" when no table has that ID, so a deleted row shows in a failure message.
std::string TableName(int id)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT TableName FROM SeatingPlanTables WHERE ID=?", {id});
    return rs.IsEOF() ? "(none)" : ReadFieldString(rs, "TableName").ToUtf8();
}

// Counts every table row. The popup tests use this to show that accepting writes nothing.
int TableCount()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT ID FROM SeatingPlanTables");
    return rs.GetRecordCount();
}

// Reads the stored stage of the form's tutorial. It gives an empty string when there is no such
// Help row.
std::string HelpStage(const char* form)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT ShowHelp FROM Help WHERE FormName=? AND HelpName='HelpStage'", {form});
    return rs.IsEOF() ? "" : ReadFieldString(rs, "ShowHelp").ToUtf8();
}

// Sets the text box directly, without typing events. The tests then call OnAccept themselves.
void SetName(frmBase& form, const char* name)
{
    FindElementByKey(form.m_TextBoxes, "TableName")->m_Text = name;
}

// Clicks an arrow of a painted spin box.
void ClickArrow(CFormDriver& driver, const char* key, bool up)
{
    frmBase& form = *driver.Form();
    // Painting first lays out the spin box, so the arrow rectangles read next are current.
    form.UpdateWindow();
    const CSpinBox* box = form.m_SpinBoxes.FindSpinBox(key);
    const CRect& arrow = up ? box->m_UpRect : box->m_DownRect;
    // Aims at the arrow's middle, away from its edges.
    const CPoint middle((arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2);
    driver.MouseMove(middle);
    driver.Click(middle);
    // Lets the click be handled before the next click or the next read.
    CWndDriver::ProcessEvents();
}

class TablePopupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        // Each notice's text is recorded, and 0 is returned in place of a user's answer, so no
        // notice box waits for input.
        SetNoticeHook([this](const CNoticeRequest& request) {
            m_Notices.push_back(request.m_Message.ToUtf8());
            return 0;
        });
    }
    // Clears the hook so later tests don't call a lambda that captured this destroyed fixture.
    void TearDown() override { SetNoticeHook(nullptr); }

    CTestInstall m_Install;
    std::vector<std::string> m_Notices;
};

} // namespace

TEST_F(TablePopupsTest, AddTableOffersWhatItIsGivenAndItsSpinBoxesStopAtOneAndSix)
{
    frmAddTable popup;
    // Three up-clicks from a width of 5 stop at 6. Three down-clicks from a height of 2 stop at 1.
    popup.m_TableWidth = 5;
    popup.m_TableHeight = 2;
    popup.m_TableName = "Top Table";
    CString shownName;
    CRect client;
    const int result = CWndDriver::RunModal(popup, [&](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        d.GetClientRect(&client);
        shownName = FindElementByKey(popup.m_TextBoxes, "TableName")->m_Text;
        for (int i = 0; i < 3; ++i)
            ClickArrow(driver, "Width", true);
        for (int i = 0; i < 3; ++i)
            ClickArrow(driver, "Height", false);
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    // The add popup's client area is 293 by 317.
    EXPECT_EQ(client.Width(), 293);
    EXPECT_EQ(client.Height(), 317);
    EXPECT_EQ(shownName, CString("Top Table"));
    EXPECT_EQ(popup.m_TableWidth, 6);
    EXPECT_EQ(popup.m_TableHeight, 1);
    EXPECT_EQ(popup.m_TableName, CString("Top Table"));
    EXPECT_TRUE(m_Notices.empty());
    // The popup only reports the name and size through its members. The caller writes the table.
    EXPECT_EQ(TableCount(), 0) << "the popup writes nothing itself";
}

TEST_F(TablePopupsTest, AddTableDrawsItsFaceAndThePreviewOfTheSizeShown)
{
    frmAddTable popup;
    popup.m_TableWidth = 3;
    popup.m_TableHeight = 2;
    CWndImage image;
    CWndDriver::RunModal(popup, [&](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        image = driver.Grab();
        d.EndDialog(0);
    });
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.Pixel(4, 30), RGB(150, 170, 200)) << "the face's heading band";
    // The outline runs round 3 by 2 cells of 20 pixels from (32, 176).
    const COLORREF black = RGB(0, 0, 0);
    // Three 20-pixel columns span x 31 to 91, and two rows span y 175 to 215. The outline sits one
    // pixel above and to the left of (32, 176).
    for (CPoint corner : {CPoint(31, 175), CPoint(91, 175), CPoint(91, 215), CPoint(31, 215)})
        EXPECT_EQ(image.Pixel(corner.x, corner.y), black) << corner.x << "," << corner.y;
    // These are the inner lines between the columns and between the rows.
    EXPECT_EQ(image.Pixel(61, 175), black);
    EXPECT_EQ(image.Pixel(31, 195), black);
    // A fourth column's line would be at x 111, and a third row's at y 235.
    EXPECT_NE(image.Pixel(111, 175), black) << "no fourth column";
    EXPECT_NE(image.Pixel(31, 235), black) << "no third row";
}

TEST_F(TablePopupsTest, AddTableRefusesATakenNameInAnyCaseThenAnEmptyOneAndStaysOpen)
{
    AddTable("Top Table");
    // "Église" against "église" shows that the case-blind name check also folds letters beyond
    // ASCII.
    AddTable("Église");
    struct {
        const char* typed;
        const char* notice;
    } const cases[] = {
        {"top TABLE", "Another table exists with the chosen name. Please enter a unique name for this table."},
        {"église", "Another table exists with the chosen name. Please enter a unique name for this table."},
        {"", "Please choose a name for this table."},
    };
    for (const auto& c : cases) {
        m_Notices.clear();
        frmAddTable popup;
        bool stillOpen = false;
        CString kept;
        const int result = CWndDriver::RunModal(popup, [&](CDialog& d) {
            SetName(popup, c.typed);
            popup.OnAccept();
            // The dialog is still modal after OnAccept, so a refusal does not end it.
            stillOpen = d.IsModalRunning();
            kept = FindElementByKey(popup.m_TextBoxes, "TableName")->m_Text;
            d.EndDialog(0);
        });
        EXPECT_EQ(result, 0) << c.typed;
        EXPECT_TRUE(stillOpen) << c.typed;
        EXPECT_EQ(m_Notices, std::vector<std::string>{c.notice}) << c.typed;
        // A refused name stays in the box for the user to edit.
        EXPECT_EQ(kept, CString(c.typed)) << "the input is kept";
    }
    frmAddTable popup;
    const int result = CWndDriver::RunModal(popup, [&](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        // A name that differs from "Top Table" only by a suffix is accepted.
        driver.TypeInto("TableName", "Top Table 2");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_TableName, CString("Top Table 2"));
}

TEST_F(TablePopupsTest, AddTableShowsItsTutorialStageOnceOnlyInTutorialMode)
{
    for (bool tutorial : {false, true}) {
        m_Notices.clear();
        // Each pass resets the stored stage to 1. Otherwise the tutorial pass would see whatever
        // the other pass left.
        FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='1' WHERE FormName='AddTable'");
        frmAddTable popup;
        popup.m_TutorialMode = tutorial;
        CWndDriver::RunModal(popup, [&](CDialog& d) {
            // A forced paint, then 50 ms of events, gives the tutorial stage its chance to show.
            d.Invalidate(FALSE);
            d.UpdateWindow();
            CWndDriver::RunFor(50);
            d.EndDialog(0);
        });
        if (!tutorial) {
            EXPECT_TRUE(m_Notices.empty());
            // Outside tutorial mode the stored stage stays at 1.
            EXPECT_EQ(HelpStage("AddTable"), "1");
            continue;
        }
        ASSERT_EQ(m_Notices.size(), 1u);
        EXPECT_EQ(m_Notices[0].rfind("The 'Add Table' form has appeared beneath this help box. \r\n\r\nEnter a table "
                                     "name, such as 'Top Table'.",
                                     0),
                  0u);
        // Showing stage 1 stores stage 2 and sets the popup's own stage to 2.
        EXPECT_EQ(HelpStage("AddTable"), "2");
        EXPECT_EQ(popup.m_HelpStage, 2);
    }
}

// Rename makes no check for duplicate names. It writes the row chosen by m_TableID. Its client
// area is 293 by 164.
TEST_F(TablePopupsTest, RenameWritesTheNameEvenOneAnotherTableHas)
{
    const int top = AddTable("Top Table");
    AddTable("Family");
    frmRenameTable popup;
    popup.m_TableName = "Top Table";
    popup.m_TableID = top;
    CRect client;
    CString shown;
    const int result = CWndDriver::RunModal(popup, [&](CDialog& d) {
        d.GetClientRect(&client);
        shown = FindElementByKey(popup.m_TextBoxes, "TableName")->m_Text;
        SetName(popup, "Family");
        CFormDriver(static_cast<frmBase*>(&d)).ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(client.Width(), 293);
    EXPECT_EQ(client.Height(), 164);
    EXPECT_EQ(shown, CString("Top Table"));
    EXPECT_EQ(popup.m_TableName, CString("Family"));
    EXPECT_EQ(TableName(top), "Family");
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(TablePopupsTest, RenameWithAnEmptyNameClosesUnchangedAndAFailedWriteStaysOpen)
{
    const int top = AddTable("Top Table");
    frmRenameTable empty;
    empty.m_TableName = "Top Table";
    empty.m_TableID = top;
    // RunModal returns 0 even though the lambda never ends the dialog. So OnAccept itself closes
    // the dialog on an empty name, after the notice and without a write.
    EXPECT_EQ(CWndDriver::RunModal(empty, [&](CDialog&) { SetName(empty, ""); empty.OnAccept(); }), 0);
    EXPECT_EQ(m_Notices, std::vector<std::string>{"Please choose a name for this table."});
    EXPECT_EQ(TableName(top), "Top Table");

    m_Notices.clear();
    // The trigger aborts any update of the tables, which makes the rename's write fail.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "CREATE TRIGGER NoRename BEFORE UPDATE ON SeatingPlanTables "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    frmRenameTable failing;
    failing.m_TableName = "Top Table";
    failing.m_TableID = top;
    bool stillOpen = false;
    CString kept;
    const int result = CWndDriver::RunModal(failing, [&](CDialog& d) {
        SetName(failing, "Head Table");
        failing.OnAccept();
        stillOpen = d.IsModalRunning();
        kept = FindElementByKey(failing.m_TextBoxes, "TableName")->m_Text;
        d.EndDialog(0);
    });
    EXPECT_EQ(result, 0);
    // The failed write leaves the popup open, keeps the typed name and leaves the row unchanged.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_Notices, std::vector<std::string>{"The table's new name could not be saved. Please try again."});
    EXPECT_EQ(kept, CString("Head Table"));
    EXPECT_EQ(TableName(top), "Top Table");
}
