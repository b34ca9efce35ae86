// A user's way from the title screen through the big events hub to a
// planning menu, by pointer and clicks through the screen switcher, with a
// picture of each screen kept under Testing/artifacts.

#include "CScreenFixture.h"

#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CScreenSwitcher.h"
#include "shell/frmTitleForm.h"
#include "shell/frmVenues.h"
#include "shell/frmVenuesMenu.h"

#include <filesystem>
#include <string>

namespace {

class ScreensJourneyTest : public CScreenFixture {
protected:
    void SetUp() override
    {
        CScreenFixture::SetUp();
        CreateSharedFonts();
        CScreenHistory::ResetHistory();
        m_Main.Create(IDD_FORM);
        m_Main.ShowWindow(SW_SHOW);
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    }

    // Points at the spot, clicks it, and lets the switcher act.
    frmBase* ClickThrough(frmBase* screen, CPoint point, const char* nextKey)
    {
        CFormDriver driver;
        driver.SetWindow(screen);
        driver.MouseMove(point);
        driver.Click(point);
        CWndDriver::ProcessEvents();
        m_Switcher.OnTick();
        CWndDriver::ProcessEvents();
        return m_Switcher.ScreenOf(nextKey);
    }

    void Keep(frmBase* screen, const char* name)
    {
        CFormDriver driver;
        driver.SetWindow(screen);
        CWndImage image = driver.Grab();
        EXPECT_FALSE(image.IsNull()) << name;
        EXPECT_TRUE(image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/" + name + ".png")) << name;
    }

    CDialog m_Main{IDD_FORM};
    CScreenSwitcher m_Switcher{m_Main};
};

TEST_F(ScreensJourneyTest, FromTheTitleScreenThroughTheHubToTheReceptionMenu)
{
    CScreenHistory::RequestScreen("", "TITLESCREEN");
    m_Switcher.OnTick();
    auto* title = dynamic_cast<frmTitleForm*>(m_Switcher.ScreenOf("TITLESCREEN"));
    ASSERT_NE(title, nullptr);
    CWndDriver::RunUntil([title] { return title->m_SlideOffset == 0; }, 10000);
    Keep(title, "title-screen");

    auto* hub = dynamic_cast<frmVenues*>(ClickThrough(title, CPoint(200, 215), "VENUESSCREEN"));
    ASSERT_NE(hub, nullptr) << "the big events tile did not lead to the hub";
    EXPECT_EQ(m_Switcher.ScreenOf("TITLESCREEN"), nullptr);
    Keep(hub, "big-events-hub");

    auto* menu = dynamic_cast<frmVenuesMenu*>(ClickThrough(hub, CPoint(150, 290), "VENUESMENU"));
    ASSERT_NE(menu, nullptr) << "the reception tile did not lead to its menu";
    EXPECT_EQ(menu->m_Mode, CString("RECEPTION"));
    EXPECT_EQ(menu->GetWindowText(), CString("Orvanta: Reception Menu"));
    CFormDriver driver;
    driver.SetWindow(menu);
    driver.MouseMove(CPoint(100, 134 + 39 * 3 + 10));
    CWndDriver::ProcessEvents();
    Keep(menu, "reception-menu");

    // The seating plan opens from its item; its stand-in stands there for now.
    frmBase* seating = ClickThrough(menu, CPoint(100, 134 + 39 * 3 + 10), "SEATINGPLAN");
    EXPECT_NE(seating, nullptr);
}

} // namespace
