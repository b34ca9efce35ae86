// The planner on a desktop whose scale makes its windows larger than the
// screen: at scale 2 on a 1024 x 768 screen the 780 x 560 screens would be
// 1560 x 1120. It draws itself at the largest scale that fits, so every
// window it shows, from the splash through the title screen to the budget
// and its popups, lies wholly on the screen, and the close button ends it.

#include "tests/support/CDesktop.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr int SCREEN_WIDTH = 1024; // the virtual X server's
constexpr int SCREEN_HEIGHT = 768;

// The windows on the desktop that do not lie wholly on the screen, with
// where they stand; empty when every one does.
std::string WindowsOffScreen(const CDesktop& desktop)
{
    std::string off;
    for (const std::string& id : desktop.VisibleIds()) {
        const CDesktop::CGeometry g = desktop.Geometry(id);
        if (g.width == 0)
            continue; // gone meanwhile
        if (g.x < 0 || g.y < 0 || g.x + g.width > SCREEN_WIDTH || g.y + g.height > SCREEN_HEIGHT)
            off += id + " at " + std::to_string(g.x) + "," + std::to_string(g.y) + " size " +
                   std::to_string(g.width) + "x" + std::to_string(g.height) + "; ";
    }
    return off;
}

// A window of formWidth of the program's pixels, drawn at the scale that
// fits: clicks at the program's pixels land where the desktop shows them.
class CScaledWindow {
public:
    CScaledWindow(const CDesktop& desktop, std::string id, int formWidth)
        : m_Desktop(desktop), m_Id(std::move(id))
    {
        m_Scale = static_cast<double>(m_Desktop.Geometry(m_Id).width) / formWidth;
    }
    double Scale() const { return m_Scale; }
    bool Click(int x, int y) const
    {
        return m_Desktop.Click(m_Id, static_cast<int>(std::lround((x + 0.5) * m_Scale)),
                               static_cast<int>(std::lround((y + 0.5) * m_Scale)));
    }

private:
    const CDesktop& m_Desktop;
    std::string m_Id;
    double m_Scale = 1.0;
};

} // namespace

TEST(ScaledPlannerEndToEnd, AtScaleTwoOnASmallScreenEveryWindowLiesOnItAndTheCloseButtonWorks)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner, {"QT_SCALE_FACTOR=2"}));

    // The splash (when it is still up) and the first start's country question.
    const std::string chooser = desktop.WaitForWindow("Welcome");
    ASSERT_FALSE(chooser.empty()) << "the country chooser did not show";
    EXPECT_EQ(WindowsOffScreen(desktop), "") << "at the country question";
    const CScaledWindow welcome(desktop, chooser, 480);
    // Smaller than the desktop's scale of 2, and as large as fits.
    EXPECT_LT(welcome.Scale(), 2.0);
    EXPECT_GT(welcome.Scale(), 1.25);
    desktop.Focus(chooser);
    welcome.Click(27 + 420 - 8, 242 + 9); // the box's arrow opens its list
    desktop.Key("c");                    // the first C: Canada
    desktop.Key("Return");
    welcome.Click(214 + 26, 328 + 11); // Accept

    const std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    // The popups it opens over itself (the tip of the day) by their close buttons.
    for (int round = 0; round < 5; ++round) {
        const std::string popup = desktop.WaitForPopupOver(title);
        EXPECT_EQ(WindowsOffScreen(desktop), "") << "over the title screen";
        if (popup.empty())
            break;
        const CDesktop::CGeometry g = desktop.Geometry(popup);
        const CScaledWindow over(desktop, popup, static_cast<int>(std::lround(g.width / welcome.Scale())));
        over.Click(static_cast<int>(std::lround(g.width / welcome.Scale())) - 16, 13);
        desktop.WaitForWindowGone(popup);
    }
    const CScaledWindow titleScreen(desktop, title, 780);
    EXPECT_EQ(WindowsOffScreen(desktop), "") << "the title screen";

    // The budget tile: the view chooser, then the first visit's introduction.
    ASSERT_TRUE(titleScreen.Click(398, 476));
    const std::string viewChooser = desktop.WaitForPopupOver(title);
    ASSERT_FALSE(viewChooser.empty()) << "the view chooser did not show";
    EXPECT_EQ(WindowsOffScreen(desktop), "") << "the view chooser";
    ASSERT_TRUE(CScaledWindow(desktop, viewChooser, 494).Click(387 + 33, 419 + 11)); // Finish
    ASSERT_TRUE(desktop.WaitForWindowGone(viewChooser)) << "the view chooser stayed";
    const std::string intro = desktop.WaitForWindow("Budget Planner");
    ASSERT_FALSE(intro.empty()) << "the introduction did not show";
    EXPECT_EQ(WindowsOffScreen(desktop), "") << "the budget's introduction";
    const CScaledWindow introduction(desktop, intro, 530);
    introduction.Click(343 + 78, 267 + 9);
    desktop.Type("20000");
    introduction.Click(445 + 26, 304 + 11); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(intro)) << "the introduction stayed";
    const std::string budget = desktop.WaitForWindow("Orvanta: Budget");
    ASSERT_FALSE(budget.empty()) << "the budget screen did not show";
    const std::string notice = desktop.WaitForPopupOver(budget);
    EXPECT_EQ(WindowsOffScreen(desktop), "") << "the budget screen and its help notice";

    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    const std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-scaled-planner.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    if (!notice.empty()) {
        desktop.Focus(notice);
        desktop.Key("Return");
        ASSERT_TRUE(desktop.WaitForWindowGone(notice)) << "the help notice stayed";
    }

    // The close button, at the screen's top right, is on the screen and ends the program.
    ASSERT_TRUE(CScaledWindow(desktop, budget, 780).Click(780 - 16, 13));
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
