// The title screen: tiles and what they ask for, tool buttons, the visit's
// settings, the one-time work of its first paint and the tip of the day.

#include "CScreenFixture.h"

#include "framework/CNotice.h"
#include "framework/ProductSite.h"
#include "shell/SupportAddress.h"
#include "data/CDateUtil.h"
#include "data/CSetupHandOver.h"
#include "data/RegistryRoutines.h"
#include "shell/frmHyperHelp.h"
#include "shell/frmTitleForm.h"

namespace {

// Open shows the form and processes events, so the one-time work of its first paint has run before
// a test checks anything. TearDown destroys the window only if the driver still holds one.
class TitleScreenTest : public CScreenFixture {
protected:
    void Open()
    {
        m_Driver.Open(m_Form);
        CWndDriver::ProcessEvents();
    }
    void TearDown() override
    {
        if (m_Driver.Window())
            m_Form.DestroyWindow();
        CScreenFixture::TearDown();
    }
    // Sets the button's hover flag directly instead of moving the mouse. The click handler then
    // treats that button as the one under the pointer.
    void Hover(const char* key)
    {
        m_Form.m_ToolButtons.FindButton(key)->m_Hover = true;
    }
    // The tests rely on the click going by m_HoverTile rather than by the point passed, which is
    // always (0, 0).
    void ClickTile(int tile)
    {
        m_Form.m_HoverTile = tile;
        m_Form.OnElementClick(0, CPoint(0, 0));
    }

    frmTitleForm m_Form;
    CFormDriver m_Driver;
};

// The pairs at x = 530 mark edges: y 180 is still tile 6, 181 is none (0), and 187 is tile 7. The
// same happens between tile 9 at 342 and nothing at 343, so the tiles have gaps that belong to no
// tile.
TEST(TitleTiles, PointsLightTheTileWhoseRectanglesHoldThem)
{
    struct Case {
        int x, y, tile;
    } cases[] = {
        {38, 50, 1},   {117, 135, 1}, {377, 145, 1}, {68, 161, 2},  {413, 242, 2}, {138, 262, 3}, {358, 333, 3},
        {245, 351, 4}, {469, 417, 4}, {358, 433, 5}, {376, 506, 5}, {530, 133, 6}, {765, 179, 6}, {530, 180, 6}, {530, 181, 0},
        {530, 187, 7}, {530, 241, 8}, {530, 295, 9}, {765, 341, 9}, {530, 342, 9}, {530, 343, 0}, {20, 20, 0},   {600, 450, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmTitleForm::TileAt(c.x, c.y), c.tile) << c.x << "," << c.y;
}

// Every point of a 780 by 560 area is tried against every tile. The break counts a tile once even
// when several of its rectangles hold the point, and ASSERT stops at the first point owned twice.
TEST(TitleTiles, NoPointLiesInTwoTiles)
{
    for (int x = 0; x < 780; ++x)
        for (int y = 0; y < 560; ++y) {
            int owners = 0;
            for (int t = 1; t <= TITLE_TILES; ++t)
                for (const CRect& r : frmTitleForm::Tile(t).m_Hover)
                    if (!r.IsRectEmpty() && PointInRect(x, y, r.left, r.top, r.Width(), r.Height())) {
                        ++owners;
                        break;
                    }
            ASSERT_LE(owners, 1) << x << "," << y;
        }
}

TEST(TipOfTheDay, TheGeneratorsFirstDrawPicksTheTip)
{
    struct Case {
        std::uint32_t seed;
        int tip;
    } cases[] = {{0, 6}, {1, 9}, {12345, 0}, {1700000000, 14}};
    // TipNumber is a pure function of the seed, so fixed seeds give fixed tips.
    for (const Case& c : cases)
        EXPECT_EQ(frmTitleForm::TipNumber(c.seed), c.tip) << c.seed;
    // Checks the start of the text for tip 6, the tip that seed 0 picks.
    EXPECT_EQ(frmTitleForm::TipText(6).Left(24), CString("It might be your last ni"));
}

TEST_F(TitleScreenTest, TilesOneToFourAskForTheirScreens)
{
    Open();
    const char* expected[] = {"SUMMARY", "VENUESSCREEN", "GUESTLIST", "CHECKLIST"};
    for (int tile = 1; tile <= 4; ++tile) {
        g_RequestedScreen.Empty();
        ClickTile(tile);
        EXPECT_EQ(g_RequestedScreen, CString(expected[tile - 1])) << tile;
        // A tile only asks for its screen; the title screen stays current until something else
        // switches.
        EXPECT_EQ(g_CurrentScreen, CString("TITLESCREEN"));
    }
}

TEST_F(TitleScreenTest, BudgetAsksForTheViewOnceThenOpens)
{
    Open();
    // Still unchosen: the chooser decides.
    CWndDriver::WhenModalShown([](CDialog& d) { d.EndDialog(0); });
    // While no view is chosen, tile 5 opens a chooser. Ending it with 0 requests nothing, and
    // ending it with IDOK requests COSTS.
    ClickTile(5);
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    CWndDriver::WhenModalShown([](CDialog& d) { d.EndDialog(IDOK); });
    ClickTile(5);
    EXPECT_EQ(g_RequestedScreen, CString("COSTS"));

    g_RequestedScreen.Empty();
    // Once a view is stored, the chooser is skipped and COSTS is requested straight away.
    Execute("UPDATE Settings SET Value1='2' WHERE Type='COSTS' AND Name='ViewMode'");
    ClickTile(5); // no popup: a modal here would time the test out
    EXPECT_EQ(g_RequestedScreen, CString("COSTS"));
}

TEST_F(TitleScreenTest, LinksOpenTheSiteAndCountTheirUse)
{
    Open();
    int forum = Hits("Forum");
    int website = Hits("Website");
    ClickTile(6);
    ClickTile(7);
    // With no tile hovered, the click goes to the hovered Email button instead.
    m_Form.m_HoverTile = 0;
    Hover("Email");
    m_Form.OnElementClick(0, CPoint(0, 0));
    // Each of the three clicks opens exactly one address, in click order; none of them requests a
    // screen.
    ASSERT_EQ(m_Opened.size(), 3u);
    EXPECT_EQ(m_Opened[0], ProductSiteAddress() + "/phpBB2/");
    EXPECT_EQ(m_Opened[1], ProductSiteAddress());
    EXPECT_EQ(m_Opened[2], "mailto:" + SupportEmailAddress());
    EXPECT_EQ(Hits("Forum"), forum + 1);
    EXPECT_EQ(Hits("Website"), website + 1);
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
}

// Without a browser or mail program each link says so, with the address
// to open by hand.
TEST_F(TitleScreenTest, LinksNoProgramTookGiveTheirAddressInANotice)
{
    Open();
    // Returning false reports that no program could open the address, which turns each link into a
    // notice.
    shell::SetOpenHook([](const CString&) { return false; });
    std::vector<CString> notices;
    SetNoticeHook([&](const CNoticeRequest& request) {
        notices.push_back(request.m_Message);
        return 0;
    });
    ClickTile(6);
    ClickTile(7);
    m_Form.m_HoverTile = 0;
    Hover("Email");
    m_Form.OnElementClick(0, CPoint(0, 0));
    SetNoticeHook({});
    ASSERT_EQ(notices.size(), 3u);
    const CString webNotice = "No web browser could be started. To visit this page, open your web browser and go "
                              "to:\r\n\r\n";
    EXPECT_EQ(notices[0], webNotice + ProductSiteAddress() + "/phpBB2/");
    EXPECT_EQ(notices[1], webNotice + ProductSiteAddress());
    EXPECT_EQ(notices[2], "No e-mail program could be started. To write to this address, copy it into your e-mail "
                          "program:\r\n\r\n" +
                              SupportEmailAddress());
}

// A value with anything after the address, a second address, or no '@' is replaced by the built-in
// default.
TEST(SupportAddress, OnlyAPlainAddressFromTheRegistryIsUsed)
{
    CTestInstall install;
    struct Case {
        const char* stored;
        const char* used;
    } cases[] = {
        {"help@example.org", "help@example.org"},
        {"a@b.c?subject=x", "support@orvanta.com"},
        {"a@b.c,b@evil.org", "support@orvanta.com"},
        {"nobody", "support@orvanta.com"},
    };
    for (const Case& c : cases) {
        RegWriteString(kProgramKey, "SupportAddress", c.stored);
        EXPECT_EQ(SupportEmailAddress(), CString(c.used)) << c.stored;
    }
}

TEST_F(TitleScreenTest, SupplierTileOpensTheDirectoryOnTheChosenCategory)
{
    Open();
    int counted = Hits("TitleFindSupplier");
    // A cancelled category choice requests nothing, yet it is still counted: two clicks give two
    // hits.
    CWndDriver::WhenModalShown([](CDialog& d) { d.EndDialog(0); });
    ClickTile(9);
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    CWndDriver::WhenModalShown([](CDialog& d) { d.EndDialog(IDOK); });
    ClickTile(9);
    EXPECT_EQ(g_RequestedScreen, CString("ADVERTISERS"));
    // The category chosen in the popup is passed on as the sub key.
    EXPECT_EQ(g_RequestedSubKey, CString("FLOWERS"));
    EXPECT_EQ(Hits("TitleFindSupplier"), counted + 2);
}

TEST_F(TitleScreenTest, HelpOpensItsOwnWindowAndNothingElse)
{
    Open();
    // A tile is hovered as well, to show that the Help button's click takes precedence over the
    // tile.
    m_Form.m_HoverTile = 1; // even over a tile, the click is the help window's
    Hover("Help");
    m_Form.OnElementClick(0, CPoint(0, 0));
    frmHyperHelp* first = m_Form.m_HelpWindow;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_QuestionCount, 6);
    EXPECT_EQ(first->m_Questions[0].m_Question, CString("What should I know before I start?"));
    EXPECT_FALSE(first->m_UpdateNotes);
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    // A second click opens a new window rather than reusing the first, and m_HelpWindow now points
    // to the new one.
    m_Form.OnElementClick(0, CPoint(0, 0));
    EXPECT_NE(m_Form.m_HelpWindow, first);
    // Both windows free themselves on close, so neither is deleted here.
    first->RequestClose(); // frees itself
    m_Form.m_HelpWindow->RequestClose();
    CWndDriver::ProcessEvents();
}

TEST_F(TitleScreenTest, UpAndHomeAreDisabledOnTheHomePage)
{
    Open();
    for (const char* key : {"UpTo", "Home"}) {
        CToolButton* button = m_Form.m_ToolButtons.FindButton(key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->m_Disabled) << key;
    }
    for (const char* key : {"Settings", "Help", "Email"})
        EXPECT_NE(m_Form.m_ToolButtons.FindButton(key), nullptr) << key;
}

// Each case sets the visit count and the Feedback row before the form is made, and Create counts
// one more visit. With the row at "9999", 25 visits are not asked and 26 are, after which the row
// is "1". Once the row is "1", or when there is no row, nothing is asked and no row is added.
TEST_F(TitleScreenTest, FeedbackIsAskedOnceAfterTwentySixVisits)
{
    struct Case {
        int visits;
        const char* feedback; // null: no row
        bool asked;
        const char* after;
    } cases[] = {
        {25, "9999", false, "9999"},
        {26, "9999", true, "1"},
        {40, "1", false, "1"},
        {40, nullptr, false, "(none)"},
    };
    for (const Case& c : cases) {
        Execute(CString::Formatted("UPDATE Hits SET Title=%i", c.visits));
        Execute("DELETE FROM Settings WHERE Name='Feedback'");
        if (c.feedback)
            Execute(CString::Formatted("INSERT INTO Settings (Type, Name, Value1) VALUES ('TITLE', 'Feedback', '%s')",
                                       c.feedback));
        frmTitleForm form;
        form.Create(IDD_FORM, nullptr);
        EXPECT_EQ(form.m_AskFeedback, c.asked) << c.visits;
        EXPECT_EQ(Setting("Name='Feedback'"), CString(c.after)) << c.visits;
        EXPECT_EQ(Hits("Title"), c.visits + 1);
        form.DestroyWindow();
    }
}

TEST_F(TitleScreenTest, PlanStartDateIsSetOnceWithoutLeadingZeros)
{
    // The clock is fixed only for the first paint, which stores the start date once.
    CDateUtil::SetFixedNow(1173052800); // 5 March 2007, UTC
    Open();
    CDateUtil::ClearFixedNow();
    // Value1 to Value3 are stored as numbers without leading zeros.
    EXPECT_EQ(Setting("Name='WeddingPlanStartDate'", "Value1"), CString("5"));
    EXPECT_EQ(Setting("Name='WeddingPlanStartDate'", "Value2"), CString("3"));
    EXPECT_EQ(Setting("Name='WeddingPlanStartDate'", "Value3"), CString("2007"));
}

TEST_F(TitleScreenTest, FirstVisitMarksTheVisitAndSlidesTheBannerIn)
{
    Open();
    EXPECT_EQ(Setting("Name='TitleScreenEntered'"), CString("1"));
    EXPECT_TRUE(m_Form.m_BlinkActive);
    EXPECT_FALSE(m_Form.m_FirstPaint);
    // Each paint moves the banner one pixel until it rests.
    CWndDriver::RunUntil([this] { return m_Form.m_SlideOffset == 0; }, 10000);
    EXPECT_EQ(m_Form.m_SlideOffset, 0);
}

TEST_F(TitleScreenTest, BannerBlinksTenTicksThenGoesAtTheTwentyFirst)
{
    Open();
    ASSERT_TRUE(m_Form.m_BlinkActive);
    std::vector<bool> phases;
    // Each tick flips the phase for ticks 0 to 10, then the phase rests true. The blink stays
    // active through tick 19 and stops at tick 20, the twenty-first.
    for (int tick = 0; tick < 21; ++tick) {
        m_Driver.FireTimer(IDT_TITLEBLINK);
        phases.push_back(m_Form.m_BlinkPhase);
        EXPECT_EQ(m_Form.m_BlinkActive, tick < 20) << tick;
    }
    std::vector<bool> expected = {true, false, true, false, true, false, true, false, true, false, true};
    // The expected list is padded with true for ticks 11 to 20.
    expected.resize(21, true);
    EXPECT_EQ(phases, expected);
}

TEST_F(TitleScreenTest, AfterAnUpdateTheFirstPaintShowsOnlyWhatIsNew)
{
    RegWriteString(kProgramKey, "Updated", "1");
    g_FirstStartToday = true;
    g_UpdateOffered = false;
    int notices = 0;
    SetNoticeHook([&notices](const CNoticeRequest&) { return ++notices, 0; });
    // With the registry marking an update, the first paint opens the update notes instead of the
    // usual first-visit work. It resets the mark to "0", sets TitleScreenEntered to "9999", and
    // starts no blink.
    m_Driver.Open(m_Form);
    frmHyperHelp* notes = m_Form.m_HelpWindow;
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->m_UpdateNotes);
    EXPECT_EQ(notes->m_QuestionCount, 5);
    CString updated;
    RegReadString(kProgramKey, "Updated", &updated);
    EXPECT_EQ(updated, CString("0"));
    EXPECT_EQ(Setting("Name='TitleScreenEntered'"), CString("9999"));
    EXPECT_FALSE(m_Form.m_BlinkActive);
    EXPECT_TRUE(g_FirstStartToday); // the tip waits for the next paint

    // The next paint shows the tip; the update check finds nothing newer.
    m_Form.Invalidate(FALSE);
    // The next paint shows the single tip notice and runs the update check, which finds nothing
    // newer, so no second notice.
    CWndDriver::RunUntil([&notices] { return notices == 1; });
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(g_FirstStartToday);
    EXPECT_TRUE(g_UpdateOffered);
    SetNoticeHook({});
    notes->RequestClose();
}

TEST_F(TitleScreenTest, TheTipShowsOnceADay)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    g_FirstStartToday = true;
    std::vector<CNoticeRequest> notices;
    SetNoticeHook([&notices](const CNoticeRequest& n) { return notices.push_back(n), 0; });
    Open();
    CWndDriver::RunUntil([&notices] { return !notices.empty(); });
    // A second paint after the tip must not show it again, because the first one cleared
    // g_FirstStartToday.
    m_Form.Invalidate(FALSE);
    CWndDriver::RunFor(50);
    SetNoticeHook({});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Title, CString("TIP OF THE DAY"));
    EXPECT_FALSE(g_FirstStartToday);
}

TEST_F(TitleScreenTest, TheFeedbackVisitShowsNoTipAndDefersTheUpdateCheck)
{
    // Thirty visits with a first visit already made lead this paint to the feedback popup instead
    // of the tip.
    Execute("UPDATE Hits SET Title=30");
    Execute("UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    g_FirstStartToday = true;
    g_UpdateOffered = false;
    int notices = 0;
    SetNoticeHook([&notices](const CNoticeRequest&) { return ++notices, 0; });
    bool feedbackShown = false;
    CWndDriver::WhenModalShown([&feedbackShown](CDialog& d) {
        feedbackShown = d.GetWindowText() == "Feedback";
        d.EndDialog(0);
    });
    Open();
    CWndDriver::RunUntil([&feedbackShown] { return feedbackShown; });
    EXPECT_TRUE(feedbackShown);
    // No tip was shown, yet g_FirstStartToday is cleared, so no later paint shows it either.
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(g_FirstStartToday);
    // Not at the feedback's own paint: at a later one (one may come while
    // the popup is still open).
    m_Form.Invalidate(FALSE);
    CWndDriver::RunUntil([] { return g_UpdateOffered; });
    EXPECT_TRUE(g_UpdateOffered);
    SetNoticeHook({});
}

TEST_F(TitleScreenTest, ADownloadedSetupIsNeverStartedUnverified)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    // Version 1.03 installed, with 1.04 reported newer.
    RegWriteString(kProgramKey, "Version", "1.03");
    g_LatestVersion = 1.04f;
    g_UpdateOffered = false;
    std::vector<CNoticeRequest> notices;
    SetNoticeHook([&notices](const CNoticeRequest& n) { return notices.push_back(n), 0; });
    // No signing key: no offer opens, so no setup can be fetched or started.
    Open();
    CWndDriver::RunUntil([&notices] { return !notices.empty(); });
    SetNoticeHook({});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Message, CString(CSetupHandOver::kNewerVersionOnSite));
    EXPECT_FALSE(g_QuitRequested);
    CString version;
    RegReadString(kProgramKey, "Version", &version);
    EXPECT_EQ(version, CString("1.03"));
}

TEST_F(TitleScreenTest, ClosingTheUpdateOfferLeavesTheVersionAndThePlannerRunning)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    RegWriteString(kProgramKey, "Version", "1.03");
    // The update is offered only with a key to check the setup against.
    RegWriteString(kProgramKey, "UpdateSigningKey", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    g_LatestVersion = 1.04f;
    g_UpdateOffered = false;
    int notices = 0;
    SetNoticeHook([&notices](const CNoticeRequest&) { return ++notices, 0; });
    CString offer;
    bool closed = false;
    CWndDriver::WhenModalShown([&](CDialog& popup) {
        offer = popup.GetWindowText();
        // Closing the offer must leave no notice, no quit request and the old version in the
        // registry.
        CFormDriver(static_cast<frmBase*>(&popup)).ClickElement("CloseWindow");
        closed = true;
    });
    Open();
    CWndDriver::RunUntil([&closed] { return closed; });
    CWndDriver::RunFor(50);
    SetNoticeHook({});
    EXPECT_EQ(offer, CString("Update Available"));
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(g_QuitRequested);
    CString version;
    RegReadString(kProgramKey, "Version", &version);
    EXPECT_EQ(version, CString("1.03"));
}

TEST_F(TitleScreenTest, WithoutASigningKeyANewerVersionIsOnlyTold)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    RegWriteString(kProgramKey, "Version", "1.03");
    g_LatestVersion = 1.04f;
    g_UpdateOffered = false;
    std::vector<CString> notices;
    SetNoticeHook([&notices](const CNoticeRequest& notice) { return notices.push_back(notice.m_Message), 0; });
    Open();
    CWndDriver::RunUntil([&notices] { return !notices.empty(); });
    CWndDriver::RunFor(50);
    SetNoticeHook({});
    EXPECT_EQ(notices, std::vector<CString>{CSetupHandOver::kNewerVersionOnSite});
    EXPECT_FALSE(g_QuitRequested);
    // Reset so later tests do not see a newer version.
    g_LatestVersion = 0;
}

TEST_F(TitleScreenTest, PaintDrawsTheHoveredTilesHighlight)
{
    Open();
    CWndImage plain = m_Driver.Grab();
    // Moving the mouse over tile 6 sets the hover and repaints.
    m_Driver.MouseMove(CPoint(540, 140)); // tile 6
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Form.m_HoverTile, 6);
    CWndImage lit = m_Driver.Grab();
    int changed = 0;
    for (int x = 530; x < 763; ++x)
        for (int y = 124; y < 171; ++y)
            changed += plain.Pixel(x, y) != lit.Pixel(x, y);
    // More than 100 pixels in tile 6's area change. None change along the row y = 300 from x 38 to
    // 469, so only the hovered tile is drawn differently.
    EXPECT_GT(changed, 100);
    int elsewhere = 0;
    for (int x = 38; x < 470; ++x)
        elsewhere += plain.Pixel(x, 300) != lit.Pixel(x, 300);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
