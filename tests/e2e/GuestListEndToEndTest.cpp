// The guest list as a user reaches it from the title screen's guest-list
// disc, the tutorial put off with "Later": browsing the Sample family, and
// adding a family and a guest with a birthday that outlive the planner.
// Pictures are kept.

#include "tests/support/CDesktop.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CCupsScheduler.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class GuestListEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                                "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
            ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        std::string missing = m_Session.Start();
        ASSERT_TRUE(missing.empty()) << missing;
        ASSERT_TRUE(m_Session.StartPlanner(m_Planner));
        std::string title = Desktop().WaitForWindow("Orvanta: Welcome");
        ASSERT_FALSE(title.empty()) << "the title screen did not show";
        Desktop().ClosePopupsOver(title);
        Desktop().Click(title, 178, 305); // the guest-list disc
        m_List = Desktop().WaitForWindow("Orvanta: Guest List");
        ASSERT_FALSE(m_List.empty()) << "the guest list did not show";
        std::string offer = Desktop().WaitForWindow("Tutorial");
        ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
        Desktop().Click(offer, 78 + 26, 128 + 11); // "Later"
        ASSERT_TRUE(Desktop().WaitForWindowGone(offer)) << "the tutorial offer stayed";
    }
    const CDesktop& Desktop() const { return m_Session.Desktop(); }
    // Keeps the picture, closes the planner and opens its plan again.
    void KeepPictureAndClose(const char* name)
    {
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
        std::string picture = std::string(ORVANTA_ARTIFACTS) + "/" + name;
        EXPECT_TRUE(Desktop().SaveScreen(picture)) << picture;
        Desktop().Click(m_List, 780 - 16, 13);
        EXPECT_EQ(m_Planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
        g_MainConnection.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    }
    // Guest rows under the family box at the top of the list: the name's
    // ink, and the black frame along the top of a selected row.
    static constexpr int FIRST_ROW = 84 + 26;
    static constexpr int ROW_PITCH = 19;
    static bool RowHasName(const CWndImage& image, int row)
    {
        const int top = FIRST_ROW + ROW_PITCH * row;
        return image.CountDark(CRect(69, top + 3, 250, top + 15)) > 10;
    }
    static bool RowIsSelected(const CWndImage& image, int row)
    {
        const int top = FIRST_ROW + ROW_PITCH * row;
        return image.CountColour(CRect(70, top - 1, 300, top + 2), RGB(0, 0, 0)) > 200;
    }
    // A tool button of the guest list (drawn 42 pixels right of its place).
    void Tool(int x, int width) { Desktop().Click(m_List, x + 42 + width / 2, 13); }
    // Clicks into a box of a popup and types there.
    void TypeAt(const std::string& popup, int x, int y, const char* text)
    {
        Desktop().Click(popup, x, y);
        Desktop().Focus(popup); // the click leaves the keyboard with the screen behind
        Desktop().Type(text);
    }
    static CString Value(const char* sql)
    {
        CDbRecordsetPtr rows;
        OpenRecordset(rows, sql);
        if (!rows || rows->IsEOF())
            return "(none)";
        SetCurrentRecordset(rows);
        return ReadFieldString(CString(rows->FieldNames().front()));
    }

    CTestInstall m_Install;
    CDesktopSession m_Session;
    CChildProcess m_Planner;
    std::string m_List;
};

} // namespace

TEST_F(GuestListEndToEnd, TheSampleFamilyExpandsAndAGuestIsSelected)
{
    const CWndImage closed = Desktop().Grab(m_List);
    ASSERT_FALSE(closed.IsNull());
    EXPECT_FALSE(RowHasName(closed, 0)) << "the family was open before its box was clicked";

    Desktop().Click(m_List, 31, 84 + 11); // the Sample family's expand box
    EXPECT_TRUE(Desktop().WaitForPixels(m_List, [](const CWndImage& image) {
        return RowHasName(image, 0) && RowHasName(image, 1);
    })) << "Mr and Mrs Sample did not show under their family";
    EXPECT_FALSE(RowIsSelected(Desktop().Grab(m_List), 1));

    Desktop().Click(m_List, 200, FIRST_ROW + ROW_PITCH + 8); // Mrs Sample
    EXPECT_TRUE(Desktop().WaitForPixels(m_List, [](const CWndImage& image) { return RowIsSelected(image, 1); }))
        << "Mrs Sample was not selected";
    EXPECT_FALSE(RowIsSelected(Desktop().Grab(m_List), 0)) << "Mr Sample was selected too";
    KeepPictureAndClose("e2e-guest-list.png");
}

TEST_F(GuestListEndToEnd, AFamilyAndAGuestWithABirthdayAreAddedAndKept)
{
    Tool(94, 28); // "Add a family"
    std::string family = Desktop().WaitForWindow("Add Family");
    ASSERT_FALSE(family.empty());
    TypeAt(family, 157 + 100, 84 + 9, "O'Brien");
    TypeAt(family, 157 + 100, 106 + 9, "1 Harbour Row");
    Desktop().Click(family, 258 + 33, 260 + 11); // Accept
    ASSERT_TRUE(Desktop().WaitForWindowGone(family)) << "the family popup stayed open";

    Tool(124, 23); // "Add a guest", for the new family, now selected
    std::string member = Desktop().WaitForWindow("Add Family Member");
    ASSERT_FALSE(member.empty());
    TypeAt(member, 153 + 50, 104 + 9, "Zoë");
    TypeAt(member, 219 + 15, 445 + 9, "3");
    TypeAt(member, 283 + 20, 445 + 9, "May");
    Desktop().Click(member, 238 + 33, 477 + 11); // Accept
    ASSERT_TRUE(Desktop().WaitForWindowGone(member)) << "the guest popup stayed open";
    KeepPictureAndClose("e2e-guest-list-added.png");

    EXPECT_EQ(Value("SELECT Families.FamilyName || '|' || Families.Address1 || '|' || Guests.LastName FROM Guests "
                    "JOIN Families ON Families.ID = Guests.FamilyID WHERE Guests.FirstName = 'Zoë'"),
              "O'Brien|1 Harbour Row|O'Brien");
    EXPECT_EQ(Value("SELECT DateDueDay || '/' || DateDueMonth FROM CheckListItems "
                    "WHERE ItemName = 'Birthday of Zoë O''Brien'"),
              "3/5");
}

TEST_F(GuestListEndToEnd, AGuestIsRenamedAndTheSampleFamilyDeleted)
{
    Desktop().Click(m_List, 31, 84 + 11);             // expand the Sample family
    Desktop().DoubleClick(m_List, 200, 84 + 26 + 8);  // Mr Sample
    std::string edit = Desktop().WaitForWindow("Edit Guest");
    ASSERT_FALSE(edit.empty()) << "the edit popup did not open";
    Desktop().Click(edit, 153 + 185, 104 + 9); // the end of the first name
    Desktop().Focus(edit);
    // On a loaded machine the click can come before the popup has shown the
    // name, leaving the caret at its start: End puts it after the name.
    Desktop().Key("End");
    for (int i = 0; i < 4; ++i)
        Desktop().Key("BackSpace");
    Desktop().Type("Zoë");
    Desktop().Click(edit, 238 + 33, 477 + 11); // Accept
    ASSERT_TRUE(Desktop().WaitForWindowGone(edit)) << "the edit popup stayed open";
    // Read while the planner runs; the connection goes again at once.
    g_MainConnection.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Guests WHERE FirstName='Zoë' AND LastName='Sample'"), "1")
        << Value("SELECT group_concat(FirstName || ' ' || LastName, ', ') FROM Guests").ToUtf8();
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(Desktop().SaveScreen(std::string(ORVANTA_ARTIFACTS) + "/e2e-guest-list-renamed.png"));

    Desktop().Click(m_List, 300, 84 + 10); // the family's header
    Tool(177, 26);                         // "Delete"
    std::string confirm = Desktop().WaitForWindow("Confirm");
    ASSERT_FALSE(confirm.empty()) << "the question did not show";
    Desktop().Focus(confirm);
    Desktop().Key("y");
    ASSERT_TRUE(Desktop().WaitForWindowGone(confirm)) << "the question stayed";
    KeepPictureAndClose("e2e-guest-list-deleted.png");

    EXPECT_EQ(Value("SELECT COUNT(*) FROM Families WHERE FamilyName='Sample'"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Guests"), "0");
}

namespace {

// The guest list with a print queue of the test's own as the default.
class GuestListPrintEndToEnd : public GuestListEndToEnd {
protected:
    void SetUp() override
    {
        REQUIRE_SCHEDULER(m_Cups);
        ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
        GuestListEndToEnd::SetUp();
    }
    CCupsScheduler m_Cups; // made before the planner starts, which finds it
};

} // namespace

// The print system is slow to answer, so nothing seems to happen and Print
// is clicked twice more: the clicks made while the planner waits are
// dropped, not handled once the guest list has printed.
TEST_F(GuestListPrintEndToEnd, ThreeClicksOnPrintWhileThePrintSystemIsSlowMakeOnePrint)
{
    const std::string documents = std::getenv("XDG_DOCUMENTS_DIR");
    // Jobs at the queue, and PDFs where the planner stopped waiting.
    const auto printed = [&] {
        size_t files = 0;
        for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(documents))
            ++files;
        return files + static_cast<size_t>(m_Cups.JobCount("VirtualPDF"));
    };
    m_Cups.Pause();
    for (int click = 0; click < 3; ++click)
        Tool(325, 22); // "Print Guest List"
    m_Cups.Resume();
    ASSERT_TRUE(WaitUntil([&] { return printed() >= 1; })) << "the first click printed nothing";
    EXPECT_FALSE(WaitUntil([&] { return printed() > 1; }, 3000)) << "a click made during the wait printed again";
    Desktop().ClosePopupsOver(m_List); // a notice, where the machine was too slow for the bound
    KeepPictureAndClose("e2e-guest-list-printed-once.png");
}
