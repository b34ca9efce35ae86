// The planner on screens where its windows would not fit at the desktop's
// scale, or only just fit: 1024 x 768 at scale 2 (the 780 x 560 screens
// would be 1560 x 1120), 1280 x 800 at 1.5 (the 566-high composer would be
// taller than the screen), and 1024 x 600 and 800 x 600 at scale 1. It
// draws every window at the largest scale that fits its largest one, so
// each kind of window it opens lies wholly on the screen: the splash, the
// country question and its list, the notices, Load And Save with its back
// up and restore file dialogs (whose Cancel buttons work), the order of
// service with its composer, the budget's chooser and introduction; and
// the close button ends it.

#include "tests/support/CDesktop.h"

#include "framework/CScreenArea.h"
#include "tests/e2e/ArtifactPath.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace {

struct CScreenSetting {
    CScreenSize screen;
    const char* desktopScale; // QT_SCALE_FACTOR
    const char* name;         // of the test and of its pictures
};

// How the test's name and its failures show a setting.
void PrintTo(const CScreenSetting& setting, std::ostream* out)
{
    *out << setting.name;
}

const CScreenSetting SETTINGS[] = {
    {{1024, 768}, "2", "1024x768_at_scale_2"},
    {{1280, 800}, "1.5", "1280x800_at_scale_1_5"},
    {{1024, 600}, "1", "1024x600"},
    {{800, 600}, "1", "800x600"},
};

class ScaledPlannerEndToEnd : public ::testing::TestWithParam<CScreenSetting> {
protected:
    void SetUp() override
    {
        const CScreenSetting& setting = GetParam();
        const std::string missing = m_Session.Start(setting.screen);
        ASSERT_TRUE(missing.empty()) << missing;
        m_Desktop = &m_Session.Desktop();
        // The planner fits its windows to the screen in the desktop's pixels
        // (nothing on this desktop takes a part of it).
        m_DesktopScale = std::stod(setting.desktopScale);
        const CSize area(static_cast<int>(std::lround(setting.screen.width / m_DesktopScale)),
                         static_cast<int>(std::lround(setting.screen.height / m_DesktopScale)));
        m_Scale = m_DesktopScale * CScreenArea::FitScale(area);
        ASSERT_TRUE(m_Session.StartPlanner(m_Planner, {std::string("QT_SCALE_FACTOR=") + setting.desktopScale}));
    }

    // A click at a spot of a window in the planner's pixels, where the
    // screen shows it.
    bool Click(const std::string& window, int x, int y) const
    {
        return m_Desktop->Click(window, static_cast<int>(std::lround((x + 0.5) * m_Scale)),
                                static_cast<int>(std::lround((y + 0.5) * m_Scale)));
    }
    // Closes a framed popup or notice by the close button at its top right.
    bool CloseByItsButton(const std::string& popup) const
    {
        const int width = static_cast<int>(std::lround(m_Desktop->Geometry(popup).width / m_Scale));
        return Click(popup, width - 16, 13) && m_Desktop->WaitForWindowGone(popup);
    }
    // Closes a file dialog by its Cancel button, at its bottom right just
    // inside the margin (11 of Qt's pixels, at the desktop's scale).
    bool CancelFileDialog(const std::string& dialog) const
    {
        const CDesktop::CGeometry g = m_Desktop->Geometry(dialog);
        return m_Desktop->Click(dialog, g.width - static_cast<int>(std::lround((11 + 30) * m_DesktopScale)),
                                g.height - static_cast<int>(std::lround((11 + 8) * m_DesktopScale))) &&
               m_Desktop->WaitForWindowGone(dialog);
    }
    void ExpectAllOnScreen(const std::string& what) const
    {
        EXPECT_EQ(m_Desktop->WindowsOffScreen(), "") << what;
    }
    // The window of this title once it shows, with everything on the screen.
    std::string Shown(const std::string& title) const
    {
        const std::string id = m_Desktop->WaitForWindow(title);
        EXPECT_FALSE(id.empty()) << title << " did not show";
        ExpectAllOnScreen(title);
        return id;
    }
    // The first popup a screen opens over itself, with everything on the screen.
    std::string ShownOver(const std::string& screen, const std::string& what) const
    {
        const std::string id = m_Desktop->WaitForPopupOver(screen);
        EXPECT_FALSE(id.empty()) << what << " did not show";
        ExpectAllOnScreen(what);
        return id;
    }
    void Keep(const std::string& picture) const
    {
        const std::string path = ArtifactPath(("e2e-" + picture + "-on-" + GetParam().name + ".png").c_str());
        EXPECT_TRUE(m_Desktop->SaveScreen(path)) << path;
    }

    CTempFolder m_Home;
    CDesktopSession m_Session;
    const CDesktop* m_Desktop = nullptr;
    CChildProcess m_Planner;
    double m_DesktopScale = 1.0;
    double m_Scale = 1.0; // the screen's pixels to the planner's
};

} // namespace

TEST_P(ScaledPlannerEndToEnd, EveryWindowLiesOnTheScreenAndTheCloseButtonWorks)
{
    const CDesktop& desktop = *m_Desktop;

    // The splash (while it is still up) and the first start's country question.
    const std::string chooser = Shown("Welcome");
    ASSERT_FALSE(chooser.empty());
    EXPECT_NEAR(desktop.Geometry(chooser).width / 480.0, m_Scale, 0.01) << "not drawn at the scale that fits";
    desktop.Focus(chooser);
    Click(chooser, 27 + 420 - 8, 242 + 9); // the box's arrow opens its list
    EXPECT_FALSE(desktop.WaitForNewWindow({chooser}).empty()) << "the country list did not open";
    ExpectAllOnScreen("the country list");
    desktop.Key("c"); // the first C: Canada
    desktop.Key("Return");
    Click(chooser, 214 + 26, 328 + 11); // Accept

    const std::string title = Shown("Orvanta: Welcome");
    ASSERT_FALSE(title.empty());
    const std::string tip = ShownOver(title, "the tip of the day");
    ASSERT_FALSE(tip.empty());
    ASSERT_TRUE(CloseByItsButton(tip)) << "the tip of the day stayed";

    // Load And Save and the file dialogs of its Back Up and Restore.
    Click(title, 648, 264);
    const std::string loadSave = Shown("Load And Save");
    ASSERT_FALSE(loadSave.empty());
    for (const auto& [buttonX, dialogTitle] : {std::pair{353, "Save As"}, std::pair{429, "Locate a wedding plan"}}) {
        Click(loadSave, buttonX + 36, 169 + 11);
        const std::string dialog = Shown(dialogTitle);
        ASSERT_FALSE(dialog.empty());
        if (buttonX == 353)
            Keep("back-up-dialog");
        EXPECT_TRUE(CancelFileDialog(dialog)) << dialogTitle << ": its Cancel button did not close it";
    }
    ASSERT_TRUE(CloseByItsButton(loadSave)) << "Load And Save stayed";

    // The tallest popup: the order of service's composer.
    Click(title, 200, 215); // big events
    const std::string hub = Shown("Orvanta: Venues");
    ASSERT_FALSE(hub.empty());
    Click(hub, 100, 120); // the service
    const std::string menu = Shown("Orvanta: Service Menu");
    ASSERT_FALSE(menu.empty());
    Click(menu, 100, 134 + 39 * 2 + 10);
    const std::string service = Shown("Orvanta: Order Of Service");
    ASSERT_FALSE(service.empty());
    const std::string help = ShownOver(service, "the order of service's help");
    ASSERT_FALSE(help.empty());
    ASSERT_TRUE(CloseByItsButton(help)) << "the help stayed";
    Click(service, 102 + 12, 4 + 9); // Compose or edit
    const std::string composer = Shown("Compose Order Of Service");
    ASSERT_FALSE(composer.empty());
    Keep("order-of-service-composer");
    ASSERT_TRUE(CloseByItsButton(composer)) << "the composer stayed";
    Click(service, 70 + 9, 4 + 9); // Home

    // The budget tile: the view chooser, then the first visit's introduction.
    const std::string home = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(home.empty()) << "the title screen did not come back";
    Click(home, 398, 476);
    const std::string viewChooser = ShownOver(home, "the view chooser");
    ASSERT_FALSE(viewChooser.empty());
    Click(viewChooser, 387 + 33, 419 + 11); // Finish
    ASSERT_TRUE(desktop.WaitForWindowGone(viewChooser)) << "the view chooser stayed";
    const std::string intro = Shown("Budget Planner");
    ASSERT_FALSE(intro.empty());
    Click(intro, 343 + 78, 267 + 9);
    desktop.Type("20000");
    Click(intro, 445 + 26, 304 + 11); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(intro)) << "the introduction stayed";
    const std::string budget = Shown("Orvanta: Budget");
    ASSERT_FALSE(budget.empty());
    const std::string notice = ShownOver(budget, "the budget's help notice");
    ASSERT_FALSE(notice.empty());
    Keep("scaled-planner");
    desktop.Focus(notice);
    desktop.Key("Return");
    ASSERT_TRUE(desktop.WaitForWindowGone(notice)) << "the help notice stayed";

    // The close button, at the screen's top right, is on the screen and ends the program.
    ASSERT_TRUE(Click(budget, 780 - 16, 13));
    EXPECT_EQ(m_Planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledPlannerEndToEnd, ::testing::ValuesIn(SETTINGS),
                         [](const ::testing::TestParamInfo<CScreenSetting>& info) { return info.param.name; });
