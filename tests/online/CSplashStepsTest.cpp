// The start-up online update behind the splash: which pages each start
// asks for, the progress it shows, when the download dates move on, the
// usage report and the installation name.

#include "online/CSplashSteps.h"

#include "online/RegisterOnline.h"
#include "shell/CPopupTable.h"
#include "framework/CNavigationState.h"
#include "shell/CSplashOnline.h"

#include "shell/CStartupState.h"
#include "data/CDateUtil.h"
#include "tests/support/FixedClock.h"
#include "data/RegistryRoutines.h"

#include "COnlineFixture.h"
#include "tests/support/FixtureWrites.h"

#include <string>
#include <vector>

namespace {

// Each code in the report is followed by a %i placeholder for its counter and ended by E.
// StatsQuery and CountersIn both rely on this layout, so a code added here adds a counter to every
// expected query.
const std::string FIRST_GROUP =
    "Spl%iESm%iEAd%iEEx%iEAB%iEBE%iEGL%iECL%iEBD%iESV%iERC%iEHM%iEPI%iEPSM%iEPO%iEPV%iEPWP%iEPC%iEPRI%iEPRM%iEPSE%iE"
    "PHI%iEHB%iEHC%iEHHD%iEHP%iEHSV%iEHVG%iEHWP%iEHCT%iEHDT%iEHDJ%iEHET%iEHGR%iEHMQ%iEHMS%iEHVN%iEHA%iEHF%iEHPD%iE"
    "BAF%iEBAM%iEBF%iEBI%iEBJ%iEBBAD%iEBFD%iEBFAG%iEBPS%iEBST%iEBWC%iE";
const std::string SECOND_GROUP =
    "EYE%iEOSA%iERSB%iERSC%iERSHD%iERSP%iERSSV%iERSV%iERSWP%iERSCT%iERSDT%iERSDJ%iERSET%iERSGR%iERSMQ%iERSMU%iERSRV%iE"
    "RSA%iERSF%iERSPD%iERSAF%iERSAM%iERSFL%iERSI%iERSJ%iERSBAD%iERSFD%iERSFAG%iERSPS%iERSST%iERSWC%iESEARCH%iELS%iE"
    "FOR%iEWEB%iETFS%iEUH%iEMIN%iETIT%iE";

// The statistics query with every counter 0, or as the replacements say.
std::string StatsQuery(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values = {})
{
    std::string groups = FIRST_GROUP + SECOND_GROUP;
    for (const auto& [code, value] : values) {
        // Putting the E separator in front matches whole codes only. For example, "ESV%i" finds SV
        // and not the tail of HSV or RSSV.
        const std::string from = "E" + code + "%i";
        const std::size_t at = groups.find(from);
        // The %i is the last two characters of the match, so it is the part replaced. The first
        // code has no E before it, so it is matched at the start instead: Spl with 5 gives
        // "Spl5E...". A code found in neither place is ignored.
        if (at != std::string::npos)
            groups.replace(at + from.size() - 2, 2, value);
        else if (groups.rfind(code + "%i", 0) == 0)
            groups.replace(code.size(), 2, value);
    }
    std::string zeros;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Each placeholder still left becomes 0. The index skips the second character of %i.
        if (groups.compare(i, 2, "%i") == 0) {
            zeros += "0";
            ++i;
        } else {
            zeros += groups[i];
        }
    }
    // The name goes after UQ exactly as passed, so callers give it already URL-encoded; an empty
    // name puts ENDHERE right after UQ.
    return "/DBUpdateStats.php?Stats=" + zeros + "UQ" + name + "ENDHERE";
}

int CountersIn(const std::string& groups)
{
    int count = 0;
    // The search resumes two characters on, so each %i is counted once.
    for (std::size_t at = groups.find("%i"); at != std::string::npos; at = groups.find("%i", at + 2))
        ++count;
    return count;
}

class CSplashStepsTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        // Test mode is switched off here, so SetUp always serves a normal start; cases that want
        // test mode set it afterwards.
        g_TestMode = false;
        m_Site->Serve("/Installed.php", "ok");
        m_Site->Serve("/DBUpdateStats.php", "ok");
        // The leading row's number matches the count of records after it, as the damaged replies
        // below also show with "2" before two records.
        m_Site->Serve("/DBUpdateAds.php", CFakeSite::Records({{"1"}, {"3", "1", "Flowers"}}));
        // The geography reply opens with its date row, and 2026-11-30 is the date that complete
        // downloads are expected to store.
        m_Site->Serve("/DBUpdateGeography.php",
                      CFakeSite::Records({{"2026", "11", "30"}, {"Country", "9", "Freedonia", "", "", "Yes"}}));
        m_Site->Serve("/DBFeatureAds.php", CFakeSite::Records({{"1"}, {"4", "", "GUESTS", "b.gif", "N"}}));
    }
    void TearDown() override
    {
        // Cleared again so that a test-mode case cannot leak into the next test.
        g_TestMode = false;
        COnlineFixture::TearDown();
    }

    // Runs steps 1 to 5 and 7 as the paints would; the progress after each.
    std::vector<int> RunAllSteps()
    {
        std::vector<int> progress;
        // Step 6 is never run: the loop stops below 6 and step 7 is set directly. With the
        // expected {3,5,7,7,10}, the loop makes four calls (steps 1 and 2 together, then 3, 4 and
        // 5), and step 7 gives the last value.
        m_Splash->m_UpdateStep = 1;
        while (m_Splash->m_UpdateStep < 6) {
            RunSplashStep(*m_Splash);
            EXPECT_NE(m_Splash->m_UpdateStep, 2) << "steps 1 and 2 run in one call";
            progress.push_back(m_Splash->m_Progress);
        }
        m_Splash->m_UpdateStep = 7;
        RunSplashStep(*m_Splash);
        progress.push_back(m_Splash->m_Progress);
        return progress;
    }

    std::vector<std::string> Pages() const
    {
        std::vector<std::string> pages;
        // Holds paths only, without query strings, in the order the site received them; Targets
        // keeps the full targets.
        for (const CFakeRequest& request : m_Site->Log())
            pages.push_back(request.m_Path);
        return pages;
    }

    std::string Date(const char* prefix)
    {
        // Year, Month and Day are joined without padding, so the untouched seed reads 2000-1-1.
        return AccountsValue("SELECT * FROM Settings", (std::string(prefix) + "Year").c_str()) + "-" +
               AccountsValue("SELECT * FROM Settings", (std::string(prefix) + "Month").c_str()) + "-" +
               AccountsValue("SELECT * FROM Settings", (std::string(prefix) + "Day").c_str());
    }
};

} // namespace

TEST_F(CSplashStepsTest, EachStartAsksForItsPagesAndShowsItsProgress)
{
    struct Case {
        const char* what;
        bool online;
        bool firstRun;
        bool testMode;
        std::vector<std::string> pages;
        const char* geographyDate;
        const char* advertDate;
    };
    // An offline later start fetches only the version page. A first run offline still fetches
    // geography and feature adverts but keeps the advert date. Test mode skips the statistics and
    // supplier adverts, reads the test version page, and keeps the advert date as well.
    const Case cases[] = {
        {"daily update", true, false, false,
         {"/DBUpdateStats.php", "/DBUpdateAds.php", "/DBUpdateGeography.php", "/images/cl.htm", "/DBFeatureAds.php"},
         "2026-11-30", "2026-11-30"},
        {"second start today", false, false, false, {"/images/cl.htm"}, "2000-1-1", "2000-1-1"},
        {"first run", true, true, false,
         {"/Installed.php", "/DBUpdateStats.php", "/DBUpdateAds.php", "/DBUpdateGeography.php", "/images/cl.htm",
          "/DBFeatureAds.php"},
         "2026-11-30", "2026-11-30"},
        {"first run, once offline", false, true, false,
         {"/DBUpdateGeography.php", "/images/cl.htm", "/DBFeatureAds.php"}, "2026-11-30", "2000-1-1"},
        {"test mode", true, false, true, {"/DBUpdateGeography.php", "/images/cltest.htm", "/DBFeatureAds.php"},
         "2026-11-30", "2000-1-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown then SetUp gives each case a fresh site log and database.
        TearDown();
        SetUp();
        g_TestMode = c.testMode;
        m_Splash->m_OnlineUpdate = c.online;
        // Any value other than FIRST_RUN marks a later start; 1 is used here.
        m_Splash->m_TitleScreenEntered = c.firstRun ? FIRST_RUN : 1;
        m_Splash->m_Progress = 9; // assignments, not maxima
        // Every kind of start shows the same progress sequence, whatever it fetches.
        EXPECT_EQ(RunAllSteps(), (std::vector<int>{3, 5, 7, 7, 10}));
        EXPECT_EQ(Pages(), c.pages);
        EXPECT_EQ(Date("GeographyLastUpdated"), c.geographyDate);
        EXPECT_EQ(Date("LastUpdated"), c.advertDate);
        if (c.testMode) {
            // The advert date stayed at 2000-1-1, so the feature-advert query of test mode carries
            // that date.
            EXPECT_EQ(m_Site->Targets().back(), "/DBFeatureAds.php?un=orvantatest&Year=2000&Month=1&Day=1");
        }
    }
}

// A download cut, refused or short of a damaged record keeps its date, so
// that the next start asks for it again.
TEST_F(CSplashStepsTest, DatesMoveOnOnlyAfterCompleteDownloads)
{
    struct Case {
        const char* what;
        const char* cutPath;
        const char* geographyDate;
        const char* advertDate;
        std::string damaged; // a reply that lost a record, served in place of a cut
    };
    // Each break hits one download only, so only that download's date stays at 2000-1-1 and the
    // other still moves to 2026-11-30.
    const Case cases[] = {
        {"supplier adverts cut", "/DBUpdateAds.php", "2026-11-30", "2000-1-1", ""},
        {"geography cut after its date", "/DBUpdateGeography.php", "2000-1-1", "2026-11-30", ""},
        {"feature adverts refused", "/DBFeatureAds.php", "2026-11-30", "2000-1-1", ""},
        {"a supplier advert damaged", "/DBUpdateAds.php", "2026-11-30", "2000-1-1",
         DamagedAtItsEnd(CFakeSite::Records({{"2"}, {"3", "1", "A"}, {"3", "2", "B"}}), "A")},
        {"a country damaged", "/DBUpdateGeography.php", "2000-1-1", "2026-11-30",
         DamagedAtItsEnd(CFakeSite::Records({{"2026", "11", "30"}, {"Country", "9", "Freedonia"}}), "Freedonia")},
        {"a feature advert damaged", "/DBFeatureAds.php", "2026-11-30", "2000-1-1",
         DamagedAtItsEnd(CFakeSite::Records({{"2"}, {"4", "", "GUESTS", "b.gif", "N"}, {"5", "", "GUESTS"}}),
                         "N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        CFakeReply broken;
        if (!c.damaged.empty()) {
            // A damaged reply is served whole, in place of a cut.
            broken.m_Body = c.damaged;
        } else if (std::string(c.cutPath) == "/DBUpdateAds.php") {
            broken.m_Body = CFakeSite::Records({{"2"}, {"3", "1", "A"}, {"3", "2", "B"}});
            // The last five bytes are dropped, so the final record arrives incomplete.
            broken.m_CutAfter = broken.m_Body.size() - 5;
        } else if (std::string(c.cutPath) == "/DBUpdateGeography.php") {
            broken.m_Body = CFakeSite::Records({{"2026", "11", "30"}, {"Country", "9", "Freedonia"}});
            // Here the date row arrives before the cut, yet the geography date must still stay
            // unchanged.
            broken.m_CutAfter = broken.m_Body.size() - 5;
        } else {
            // The feature adverts are refused with a 503 status instead of being cut.
            broken.m_Status = 503;
        }
        m_Site->Serve(c.cutPath, broken);
        m_Splash->m_OnlineUpdate = true;
        m_Splash->m_TitleScreenEntered = 1;
        RunAllSteps();
        EXPECT_EQ(Date("GeographyLastUpdated"), c.geographyDate);
        EXPECT_EQ(Date("LastUpdated"), c.advertDate);
    }

    // Without a settings row the updates change nothing and fail nothing.
    TearDown();
    SetUp();
    // Every settings row is removed, so the dates have nowhere to be stored.
    FixtureSql(g_AccountsConnection, "DELETE FROM Settings");
    m_Splash->m_OnlineUpdate = true;
    EXPECT_EQ(RunAllSteps(), (std::vector<int>{3, 5, 7, 7, 10}));
    // No settings row is created by the updates either.
    EXPECT_EQ(AccountsCount("SELECT * FROM Settings"), 0);
    // The country is still stored, so the geography records do not depend on the settings row.
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=9"), 1);
}

TEST_F(CSplashStepsTest, TheUsageReportSendsEveryCounterOfEveryRow)
{
    // Every counter 0, no name yet, a first run: the install report first.
    FixtureSql(g_MainConnection, "DELETE FROM Hits");
    // A row holding only its ID reads every counter as 0.
    FixtureSql(g_MainConnection, "INSERT INTO Hits (ID) VALUES (1)");
    m_Splash->m_OnlineUpdate = true;
    m_Splash->m_TitleScreenEntered = FIRST_RUN;
    // On a first run the install report goes before the statistics.
    ReportInstallAndStats(*m_Splash);
    const std::vector<std::string> expected = {"/Installed.php", StatsQuery("")};
    EXPECT_EQ(m_Site->Targets(), expected);
    // The two groups hold 90 counters between them; this check guards the constants themselves.
    EXPECT_EQ(CountersIn(FIRST_GROUP + SECOND_GROUP), 90);
}

TEST_F(CSplashStepsTest, TheUsageReportReadsWhatIsThere)
{
    FixtureSql(g_MainConnection, "DELETE FROM Hits");
    // Splash, MinutesUsed and Title come out as the Spl, MIN and TIT counters below, and a
    // negative value is sent as it is.
    FixtureSql(g_MainConnection, "INSERT INTO Hits (ID, Splash, MinutesUsed, Title) VALUES (1, 5, 61, -2)");
    // The int maximum must be sent digit for digit.
    FixtureSql(g_MainConnection, "INSERT INTO Hits (ID, Splash) VALUES (2, 2147483647)");
    // Even with the Budget column gone, the report still sends every counter; all counters other
    // than the replaced ones read 0.
    FixtureSql(g_MainConnection, "ALTER TABLE Hits DROP COLUMN Budget");
    // The doubled quote stores one apostrophe. In the query the space becomes %20 and the
    // apostrophe %27.
    FixtureSql(g_MainConnection, "INSERT INTO Settings (Name, Value1) VALUES ('UniqueName', 'Ada O''Hara 05-03-07')");
    m_Splash->m_TitleScreenEntered = 1;
    ReportInstallAndStats(*m_Splash);
    const std::string name = "Ada%20O%27Hara%2005-03-07";
    // One statistics request is sent per Hits row, in ID order.
    const std::vector<std::string> expected = {
        StatsQuery(name, {{"Spl", "5"}, {"MIN", "61"}, {"TIT", "-2"}}),
        StatsQuery(name, {{"Spl", "2147483647"}}),
    };
    EXPECT_EQ(m_Site->Targets(), expected);

    // No Hits row: no statistics, but the install report of a first run.
    FixtureSql(g_MainConnection, "DELETE FROM Hits");
    m_Splash->m_TitleScreenEntered = FIRST_RUN;
    ReportInstallAndStats(*m_Splash);
    // Targets accumulate across calls, so this is the two earlier statistics requests plus this
    // install report.
    EXPECT_EQ(m_Site->Targets().size(), 3u);
    EXPECT_EQ(m_Site->Targets().back(), "/Installed.php");

    // A request without a reply object keeps the later steps offline.
    RegWriteString(kProgramKey, "SiteAddress", "ftp://127.0.0.1");
    m_Splash->m_OnlineUpdate = true;
    ReportInstallAndStats(*m_Splash);
    EXPECT_FALSE(m_Splash->m_OnlineUpdate);
}

TEST_F(CSplashStepsTest, TheInstallationNameComesFromOneClockReading)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        const char* name;
    };
    // The name ends in day-month-two-digit-year. The case at 23:59:59 on the last day of 2000
    // needs all parts from the same reading to give 31-12-00.
    const Case cases[] = {
        {2007, 3, 5, 12, 0, 7, 350, "Quentin Dunmore 05-03-07"},
        {2000, 12, 31, 23, 59, 59, 25, " Fletcher 31-12-00"},
        {2010, 1, 9, 0, 0, 0, 999, "Bea Ashworth 09-01-10"},
    };
    for (const Case& c : cases) {
        {
            // The clock's scope ends before the read below.
            FixedClock clock(FixedClock::Utc(c.day, c.month, c.year) + c.hour * 3600 + c.minute * 60 + c.second,
                             c.millisecond);
            GenerateUniqueName();
        }
        CDbRecordsetPtr rs = CreateRecordset();
        OpenRecordset(rs, "SELECT * FROM Settings WHERE Name='UniqueName'");
        int rows = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            SetCurrentRecordset(rs);
            EXPECT_EQ(ReadFieldString("Value1").ToUtf8(), c.name);
            ++rows;
        }
        // Each later case finds exactly one row, which shows GenerateUniqueName replaced the name
        // stored by the case before.
        EXPECT_EQ(rows, 1) << "an existing name is overwritten";
    }
}

namespace {

// Counts the paints and the progress ticks seen while the geography step
// runs; the screen-switch timer asks for a repaint meanwhile, as a window
// system would after an exposure.
class CWatchedSplash : public frmSplash {
public:
    void OnPaint() override
    {
        // Only paints that arrive while step 3 runs are counted.
        if (InGeography())
            ++m_PaintsDuringStep;
        frmSplash::OnPaint();
    }
    void OnTimer(UINT_PTR id) override
    {
        // Invalidating from the screen-switch timer asks for repaints, which arrive only if the
        // step lets messages through.
        if (InGeography() && id == IDT_SCREENSWITCH)
            Invalidate(FALSE);
        // The tick count taken before the base handler shows whether the progress timer advanced
        // during the step.
        if (InGeography() && id == IDT_SPLASHPROGRESS)
            m_TicksBefore = m_ProgressTicks;
        frmSplash::OnTimer(id);
        if (InGeography() && id == IDT_SPLASHPROGRESS && m_ProgressTicks != m_TicksBefore)
            m_TicksDuringStep = true;
        frmBase* title = m_Switcher.ScreenOf("TITLESCREEN");
        // Records a title screen that became visible before step 7.
        if (title && title->IsWindowVisible() && m_UpdateStep < 7)
            m_TitleTooEarly = true;
    }
    bool InGeography() const { return m_StepRunning && m_UpdateStep == 3; }

    int m_PaintsDuringStep = 0;
    int m_TicksBefore = 0;
    bool m_TicksDuringStep = false;
    bool m_TitleTooEarly = false;
};

class CNoLauncher : public IProgramLauncher {
public:
    // Returning false reports that nothing started, so the splash launches no program.
    bool Start(const CString&) override { return false; }
};

} // namespace

TEST_F(CSplashStepsTest, TheSplashRepaintsThroughASlowDownloadAndTheTitleComesAfterTheLastStep)
{
    RegisterOnline();
    // The first start's country question belongs to another subsystem: a
    // plain popup stands for it here.
    if (!CPopupTable::IsRegistered(POPUP_COUNTRYCHOOSER))
        CPopupTable::Register({POPUP_COUNTRYCHOOSER, [](CWnd* parent) { return new frmBase(parent); }, nullptr});
    CFakeReply drip;
    drip.m_Body = CFakeSite::Records({{"2026", "11", "30"}, {"Country", "9", "Freedonia"}});
    // Each byte waits 40 ms, which stretches the geography step across many paint and timer
    // periods.
    drip.m_DripMs = 40;
    m_Site->Serve("/DBUpdateGeography.php", drip);
    CNoLauncher launcher;
    g_QuitRequested = false;
    CWatchedSplash splash;
    splash.m_Launcher = &launcher;
    bool shown = false;
    // The handler fires on the first modal shown, from DoModal below. It then arms a second
    // handler that closes the next modal, the country question, and waits up to 20 seconds for the
    // title screen.
    CWndDriver::WhenModalShown(
        [&](CDialog&) {
            CWndDriver::WhenModalShown([](CDialog& chooser) { chooser.EndDialog(0); }, 20000);
            shown = CWndDriver::RunUntil(
                [&] {
                    frmBase* title = splash.m_Switcher.ScreenOf("TITLESCREEN");
                    return title && title->IsWindowVisible();
                },
                20000);
            // Set whether or not the title appeared; the result is kept in shown.
            g_QuitRequested = true;
        },
        20000);
    splash.DoModal();
    // Reset so that the next test does not start out quitting.
    g_QuitRequested = false;
    EXPECT_TRUE(shown);
    // At least three paints during the slow step show the splash kept repainting.
    EXPECT_GE(splash.m_PaintsDuringStep, 3);
    EXPECT_FALSE(splash.m_TicksDuringStep) << "timer 1 holds its ticks while a step runs";
    EXPECT_FALSE(splash.m_TitleTooEarly);
    EXPECT_EQ(splash.m_UpdateStep, 7);
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=9"), 1);
}
