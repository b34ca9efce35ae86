// The ceremony planners in the real planner under a virtual X server, each
// reached from the title screen through the big events hub and the service
// menu and used as a user would; each screen's picture is kept and the plan
// (or the printout) holds what was typed.

#include "tests/support/CDesktop.h"

#include "tests/support/PlanQueries.h"
#include "tests/support/CPdfJobs.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// Lets a drop-down list open or close between keys.
void Pause(int ms)
{
    // Blocks the test thread for a fixed time. It is used between key presses so a drop-down list
    // has opened or closed before the next key arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

// The planner on a fresh plan under its own X server, at the title screen.
class CeremonyEndToEnd : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body. The order matters: the session starts
    // first, the planner starts inside it, and only then is the title screen looked for.
    void SetUp() override
    {
        const std::string missing = m_Session.Start();
        ASSERT_TRUE(missing.empty()) << missing;
        // The pointer refers into m_Session and stays valid for as long as the fixture lives.
        m_Desktop = &m_Session.Desktop();
        ASSERT_TRUE(m_Session.StartPlanner(m_Planner));
        m_Title = m_Desktop->OpenTitleScreen();
        ASSERT_FALSE(m_Title.empty()) << "the title screen did not show";
    }

    // From the title screen to an item of the service menu; the screen's
    // window once it shows.
    std::string OpenFromServiceMenu(int row, const std::string& title)
    {
        // EXPECT rather than ASSERT is used in this method because ASSERT only works in functions
        // returning void. An empty window id is returned instead, and callers ASSERT on that.
        m_Desktop->Click(m_Title, 200, 215); // big events
        std::string hub = m_Desktop->WaitForWindow("Orvanta: Venues");
        EXPECT_FALSE(hub.empty()) << "the big events hub did not show";
        m_Desktop->Click(hub, 100, 120); // the service
        std::string menu = m_Desktop->WaitForWindow("Orvanta: Service Menu");
        EXPECT_FALSE(menu.empty()) << "the service menu did not show";
        // Menu rows start at 134 and are 39 apart, and each click lands 10 below a row's top: row
        // 1 gives y = 183, row 2 gives 222, row 3 gives 261.
        m_Desktop->Click(menu, 100, 134 + 39 * row + 10);
        std::string screen = m_Desktop->WaitForWindow(title);
        EXPECT_FALSE(screen.empty()) << title << " did not show";
        return screen;
    }

    void Keep(const std::string& name)
    {
        // The folder is created first so that SaveScreen has somewhere to write.
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
        std::string picture = std::string(ORVANTA_ARTIFACTS) + "/" + name;
        EXPECT_TRUE(m_Desktop->SaveScreen(picture)) << picture;
    }

    // Closes the screen by its close button; true when the planner ended.
    bool Close(const std::string& screen)
    {
        // Clicks the screen's close button, then waits up to E2E_WAIT_MS. The result is true only
        // when Wait returns 0.
        m_Desktop->Click(screen, 780 - 16, 13);
        return m_Planner.Wait(E2E_WAIT_MS) == 0;
    }

    // The plan database under the temporary home. The tests read it after Close, once the planner
    // has ended.
    std::string Plan() const { return m_Home.Path() + "/data/Orvanta/Database/Corvelle.mdb"; }

    // Declared first, so the temporary home is made before the session and planner and is
    // destroyed after them.
    CTempFolder m_Home;
    CDesktopSession m_Session;
    const CDesktop* m_Desktop = nullptr;
    CChildProcess m_Planner;
    std::string m_Title;
};

TEST_F(CeremonyEndToEnd, ServiceMusicTakesAHeadingAndASongFromTheTitleScreen)
{
    std::string music = OpenFromServiceMenu(1, "Orvanta: Service Music");
    ASSERT_FALSE(music.empty());
    const CDesktop& desktop = *m_Desktop;
    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    // The click offsets are given relative to the offer's own window.
    desktop.Click(offer, 441 - 339, 430 - 293); // Later

    desktop.Click(music, 102 + 18, 3 + 10); // Add a new heading
    std::string headingPopup = desktop.WaitForWindow("Add Heading");
    ASSERT_FALSE(headingPopup.empty()) << "the add heading popup did not show";
    // TypeLine ends with Return, which accepts the popup without clicking its button.
    desktop.TypeLine(headingPopup, "Bride's entrance");
    ASSERT_TRUE(desktop.WaitForWindowGone(headingPopup)) << "the add heading popup stayed";
    // The new heading is selected: add a song to it.
    desktop.Click(music, 141 + 13, 3 + 10);
    std::string songPopup = desktop.WaitForWindow("Add Song");
    ASSERT_FALSE(songPopup.empty()) << "the add song popup did not show";
    desktop.TypeLine(songPopup, "Here Comes the Bride");
    ASSERT_TRUE(desktop.WaitForWindowGone(songPopup)) << "the add song popup stayed";
    // Leftover popups are closed so the kept picture shows the music screen itself.
    desktop.ClosePopupsOver(music);
    Keep("e2e-service-music.png");

    EXPECT_TRUE(Close(music)) << "the close button did not end the program";
    // The newest heading has the highest MyIndex, so this picks it out from the headings the plan
    // starts with.
    EXPECT_EQ(PlanRows(Plan(), "SELECT Title FROM ServiceMusicSongCategories ORDER BY MyIndex DESC LIMIT 1", "Title"),
              std::vector<std::string>{"Bride's entrance"});
    // The whole table must hold just this one song, so the test also requires a fresh plan to
    // start with no service songs.
    EXPECT_EQ(PlanRows(Plan(), "SELECT SongTitle FROM ServiceMusicSongs", "SongTitle"),
              std::vector<std::string>{"Here Comes the Bride"});
}

TEST_F(CeremonyEndToEnd, TheOrderOfServiceIsComposedWithFormattingAndPrintedToAPdf)
{
    std::string screen = OpenFromServiceMenu(2, "Orvanta: Order Of Service");
    ASSERT_FALSE(screen.empty());
    const CDesktop& desktop = *m_Desktop;
    desktop.ClosePopupsOver(screen); // the first visit's welcome
    desktop.Click(screen, 102 + 12, 4 + 9); // Compose or edit
    std::string composer = desktop.WaitForWindow("Compose Order Of Service");
    ASSERT_FALSE(composer.empty()) << "the composer did not show";
    // The formatting bar lies above the text box at (24, 117).
    desktop.Click(composer, 24 + 147, 117 - 13); // bold
    // Bold is switched on before "Welcome" and off after it. The text box is focused again before
    // each typing step, since the toolbar click came in between.
    desktop.Focus(composer);
    desktop.Type("Welcome");
    desktop.Click(composer, 24 + 147, 117 - 13); // bold off
    desktop.TypeLine(composer, " everyone");
    // Centring is set after the first line ends, so it applies to the "Amazing Grace" line.
    desktop.Click(composer, 24 + 240, 117 - 13); // centre
    desktop.Focus(composer);
    desktop.Type("Amazing Grace");
    desktop.Click(composer, 451 + 51, 516 + 11); // Apply Changes
    ASSERT_TRUE(desktop.WaitForWindowGone(composer)) << "the composer stayed";
    Keep("e2e-order-of-service.png");

    desktop.Click(screen, 100 + 42 + 11, 4 + 9); // Print: no printer here, so a PDF and a notice
    const std::string pdf = m_Home.Path() + "/Documents/Orvanta - Order Of Service.pdf";
    ASSERT_TRUE(WaitUntil([&pdf] { return std::filesystem::exists(pdf); })) << pdf;
    EXPECT_TRUE(desktop.CloseNoticeOver(screen)) << "no notice named the file";
    EXPECT_TRUE(Close(screen)) << "the close button did not end the program";

    // Exactly one order of service must be stored, under WeddingPlanID 0.
    const std::vector<std::string> stored =
        PlanRows(Plan(), "SELECT OrderOfServiceText FROM OrderOfService WHERE WeddingPlanID=0", "OrderOfServiceText");
    ASSERT_EQ(stored.size(), 1u);
    // The stored text keeps formatting as markup: bold around "Welcome", and a centring mark at
    // the start of "Amazing Grace".
    EXPECT_NE(stored[0].find("<b>Welcome</b>"), std::string::npos) << stored[0];
    EXPECT_NE(stored[0].find("<c>Amazing Grace"), std::string::npos) << stored[0];
    const std::string printed = CPdfJobs::Text(pdf);
    // The printout must list the heading first, then the first line, then the centred one.
    const size_t heading = printed.find("Order of Service");
    ASSERT_NE(heading, std::string::npos) << printed;
    EXPECT_LT(heading, printed.find("Welcome everyone"));
    EXPECT_LT(printed.find("Welcome everyone"), printed.find("Amazing Grace"));
}

TEST_F(CeremonyEndToEnd, TheVowsSwitchToTheGroomAndTheInvitationAdviceSteps)
{
    std::string vows = OpenFromServiceMenu(3, "Orvanta: Vows");
    ASSERT_FALSE(vows.empty());
    const CDesktop& desktop = *m_Desktop;
    ASSERT_TRUE(desktop.CloseNoticeOver(vows)) << "the first visit's welcome did not come and go";
    desktop.Click(vows, 400, 50); // the switch: the groom's vows
    // The database is polled while the planner is still running, so the choice must be written
    // when the switch is clicked, not only at exit.
    EXPECT_TRUE(WaitUntil([this] {
        return PlanRows(Plan(), "SELECT Value1 FROM Settings WHERE Name='VowsSelected'", "Value1") ==
               std::vector<std::string>{"His"};
    })) << "the switch did not choose the groom's vows";
    Keep("e2e-vows.png");

    desktop.Click(vows, 6 + 9, 4 + 9); // up to the service menu
    std::string menu = desktop.WaitForWindow("Orvanta: Service Menu");
    ASSERT_FALSE(menu.empty()) << "the service menu did not show again";
    // Row 0 of the service menu, at 134 + 10.
    desktop.Click(menu, 100, 134 + 10); // INVITATIONS
    std::string invitations = desktop.WaitForWindow("Orvanta: Invitations");
    ASSERT_FALSE(invitations.empty()) << "the invitations screen did not show";
    // Each press of "next slide" shows another page of advice.
    for (int slide = 0; slide < 2; ++slide) {
        // A fresh picture is grabbed before each press, so every slide is compared with the one
        // just before it.
        const CWndImage before = desktop.Grab(invitations);
        ASSERT_FALSE(before.IsNull());
        desktop.Click(invitations, 459 + 7, 337 + 9); // next slide
        // Changes in the two regions are summed, so a slide passes when either its wording or its
        // advice has changed by more than 200 pixels in total.
        EXPECT_TRUE(desktop.WaitForPixels(invitations, [&before](const CWndImage& now) {
            // The wording, or the advice under it (two slides may share a wording).
            return DifferingPixels(before, now, CRect(74, 261, 442, 442)) +
                       DifferingPixels(before, now, CRect(39, 459, 478, 521)) >
                   200;
        })) << "slide " << slide + 1 << " did not turn";
    }
    Keep("e2e-invitations.png");

    EXPECT_TRUE(Close(invitations)) << "the close button did not end the program";
    // After the planner has ended, the setting still reads "His".
    EXPECT_EQ(PlanRows(Plan(), "SELECT Value1 FROM Settings WHERE Name='VowsSelected'", "Value1"),
              std::vector<std::string>{"His"});
}

TEST_F(CeremonyEndToEnd, AReceptionEventIsAddedFromTheReceptionMenu)
{
    const CDesktop& desktop = *m_Desktop;
    // This screen is reached by its own clicks on the hub and menu instead of through
    // OpenFromServiceMenu.
    desktop.Click(m_Title, 200, 215); // big events
    std::string hub = desktop.WaitForWindow("Orvanta: Venues");
    ASSERT_FALSE(hub.empty()) << "the big events hub did not show";
    desktop.Click(hub, 150, 290); // the reception
    std::string menu = desktop.WaitForWindow("Orvanta: Reception Menu");
    ASSERT_FALSE(menu.empty()) << "the reception menu did not show";
    desktop.Click(menu, 100, 134 + 39 + 10); // ITINERARY
    std::string screen = desktop.WaitForWindow("Orvanta: Reception Itinerary");
    ASSERT_FALSE(screen.empty()) << "the reception itinerary did not show";
    ASSERT_TRUE(desktop.CloseNoticeOver(screen)) << "the first visit's welcome did not come and go";

    desktop.Click(screen, 60 + 42 + 15, 4 + 9); // Add an event
    std::string popup = desktop.WaitForWindow("Add Itinerary Item");
    ASSERT_FALSE(popup.empty()) << "the add popup did not show";
    desktop.Focus(popup);
    desktop.Type("Speeches");
    // The hour and the minute from their lists, by keys.
    for (const char* key : {"Tab", "Down", "Down", "Return", "Tab", "Down", "Down", "Down", "Return"}) {
        desktop.Key(key);
        Pause(300);
    }
    desktop.Click(popup, 420 - 20 - 142 + 30, 260 - 20 - 26 + 10); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the add popup stayed";
    Keep("e2e-reception-itinerary.png");
    desktop.ClosePopupsOver(screen);
    EXPECT_TRUE(Close(screen)) << "the close button did not end the program";
    // The typed description is stored in its own table, and that table must hold just this one
    // row.
    EXPECT_EQ(PlanRows(Plan(), "SELECT Description FROM ReceptionItineraryDescriptions", "Description"),
              std::vector<std::string>{"Speeches"});
}

TEST_F(CeremonyEndToEnd, TheHoneymoonDetailsAreAskedForAndAnEventGoesOnDayTwo)
{
    const CDesktop& desktop = *m_Desktop;
    desktop.Click(m_Title, 200, 215); // big events
    std::string hub = desktop.WaitForWindow("Orvanta: Venues");
    ASSERT_FALSE(hub.empty()) << "the big events hub did not show";
    desktop.Click(hub, 300, 400); // the honeymoon
    std::string menu = desktop.WaitForWindow("Orvanta: Honeymoon Menu");
    ASSERT_FALSE(menu.empty()) << "the honeymoon menu did not show";
    desktop.Click(menu, 100, 134 + 10); // ITINERARY
    std::string screen = desktop.WaitForWindow("Orvanta: Honeymoon Itinerary");
    ASSERT_FALSE(screen.empty()) << "the honeymoon itinerary did not show";

    // On this first visit the details popup opens by itself, without any click.
    std::string details = desktop.WaitForWindow("Honeymoon Details");
    ASSERT_FALSE(details.empty()) << "the details popup did not open by itself";
    desktop.Focus(details);
    desktop.Type("Rome");
    // Start: 2 February 2004, from the lists by keys.
    for (const char* key : {"Tab", "Down", "Down", "Return", "Tab", "Down", "Down", "Return", "Tab", "Down", "Down",
                            "Return"}) {
        desktop.Key(key);
        Pause(250);
    }
    // Choosing the duration option first lets the field below it take the typed length of 7.
    desktop.Click(details, 26 + 6, 229 + 6); // the duration option
    desktop.Click(details, 26 + 40, 247 + 9);
    desktop.Type("7");
    desktop.Click(details, 310 + 26, 278 + 11); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(details)) << "the details popup stayed";
    ASSERT_TRUE(desktop.CloseNoticeOver(screen)) << "the first visit's welcome did not come and go";

    desktop.Click(screen, 100 + 42 + 15, 4 + 9); // Add an event
    std::string popup = desktop.WaitForWindow("Add Itinerary Item");
    ASSERT_FALSE(popup.empty()) << "the add popup did not show";
    desktop.Focus(popup);
    desktop.Type("Colosseum");
    for (const char* key : {"Tab", "Down", "Down", "Return", "Tab", "Down", "Down", "Return", "Tab", "Down", "Down",
                            "Return"}) {
        desktop.Key(key);
        Pause(250);
    }
    desktop.Click(popup, 420 - 20 - 142 + 30, 343 - 20 - 26 + 10); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the add popup stayed";
    Keep("e2e-honeymoon-itinerary.png");
    desktop.ClosePopupsOver(screen);
    EXPECT_TRUE(Close(screen)) << "the close button did not end the program";
    // The duration typed in the details popup is stored as the text "7".
    EXPECT_EQ(PlanRows(Plan(), "SELECT Value1 FROM Settings WHERE Name='HoneymoonDuration'", "Value1"),
              std::vector<std::string>{"7"});
    // DayDue and Description are joined with a space, so the single stored event must read "2
    // Colosseum", which puts it on day two.
    EXPECT_EQ(PlanRows(Plan(), "SELECT DayDue || ' ' || Description AS Row FROM HoneymoonItineraryItems", "Row"),
              std::vector<std::string>{"2 Colosseum"});
}
