// What the form base passes on to its screens, on a real (offscreen)
// screen: pictures with their messages, the advert panel with its timer and
// presses, and the tutorial offer made once after a paint.

#include "framework/CHelpStages.h"
#include "framework/SharedCountry.h"
#include "platform/shell/ShellRoutines.h"
#include "data/DatabaseRoutines.h"
#include "tests/framework/frmTestForm.h"
#include "tests/framework_output/CNoticeRecorder.h"
#include "tests/framework_output/TestPictures.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FormOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The app object must exist before the driver opens the form.
        CWndDriver::EnsureApp();
        m_Form.m_TestHeading = "";
        m_Driver.Open(m_Form);
    }
    void TearDown() override
    {
        // The form may already be gone if a test destroyed it. TearDown also clears the country
        // that the advert test sets.
        if (m_Form.GetSafeHwnd())
            m_Form.DestroyWindow();
        g_Country.Empty();
    }

    std::string InstallFile(const std::string& name) const { return m_Install.Folder().ToUtf8() + "/" + name; }

    CTestInstall m_Install;
    CNoticeRecorder m_Notices;
    frmTestForm m_Form{false, 780, 560};
    CFormDriver m_Driver;
};

} // namespace

TEST_F(FormOutputTest, PicturesShowTheLoadersMessageOnlyForAFileThatFails)
{
    WriteBytes(InstallFile("banner.png"), Bytes(PNG_96X48));
    CDC* dc = m_Form.m_FrameDC.get();

    int height = -1, width = -1;
    // DrawPicture reports the 96 by 48 size through its height and width out-parameters.
    EXPECT_TRUE(m_Form.DrawPicture(dc, InstallFile("banner.png").c_str(), height, width));
    EXPECT_EQ(height, 48);
    EXPECT_EQ(width, 96);
    EXPECT_TRUE(m_Form.LoadPicture(dc, InstallFile("banner.png").c_str(), CRect(0, 0, 96, 48)));
    EXPECT_TRUE(m_Notices.m_Notices.empty());

    // An empty path or a null DC returns false without a notice.
    EXPECT_FALSE(m_Form.LoadPicture(dc, "", CRect(0, 0, 96, 48)));
    EXPECT_FALSE(m_Form.LoadPicture(nullptr, InstallFile("banner.png").c_str(), CRect(0, 0, 96, 48)));
    EXPECT_TRUE(m_Notices.m_Notices.empty()) << "nothing to load is no failure to tell";

    height = width = -1;
    // A missing file leaves the out-parameters as they were. Each failing call adds a notice, two
    // in all, with the loader's message.
    EXPECT_FALSE(m_Form.DrawPicture(dc, InstallFile("missing.png").c_str(), height, width));
    EXPECT_EQ(height, -1) << "untouched";
    EXPECT_EQ(width, -1);
    EXPECT_FALSE(m_Form.LoadPicture(dc, InstallFile("missing.png").c_str(), CRect(0, 0, 96, 48)));
    ASSERT_EQ(m_Notices.m_Notices.size(), 2u);
    EXPECT_EQ(m_Notices.m_Notices[0].m_Message.ToUtf8(), "Could not read file");
}

TEST_F(FormOutputTest, TheAdvertPanelTurnsOnItsTimerAndTakesPressesOnItsBanners)
{
    const COLORREF red = RGB(220, 0, 0);
    const COLORREF blue = RGB(0, 0, 220);
    WriteBytes(InstallFile("BannerImages/a.bmp"), MakeBmp(200, 100, red));
    WriteBytes(InstallFile("BannerImages/b.bmp"), MakeBmp(200, 100, blue));
    FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='England' WHERE Name='Country'");
    FixtureSql(g_AccountsConnection,
               "INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active, WebLink, Country, MyPosition) "
               "VALUES (1, 'BUDGET', 'a.bmp', 'Y', 'https://a.example.com/', 'England', 1)");
    FixtureSql(g_AccountsConnection,
               "INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active, WebLink, Country, MyPosition) "
               "VALUES (2, 'BUDGET', 'b.bmp', 'Y', '', 'England', 1)");
    g_Country = "England";
    std::vector<std::string> opened;
    shell::SetOpenHook([&](const CString& address) {
        opened.push_back(address.ToUtf8());
        return true;
    });

    // Loading paints straight away onto the form's frame DC, so the first banner is readable
    // before any timer fires. The point is 50 into the 200-wide banner, whose left edge is 23 in
    // from a 246-wide column that starts 7 in from the panel.
    m_Form.LoadSponsoredLinks("BUDGET", 518, 39, 507);
    const CPoint banner(518 + 7 + 23 + 50, 39 + 50);
    EXPECT_EQ(m_Form.m_FrameDC->GetPixel(banner.x, banner.y), red);

    // A turn shows the other banner on the screen.
    m_Driver.FireTimer(IDT_ADROTATION);
    EXPECT_EQ(m_Driver.Grab().Pixel(banner.x, banner.y), blue);

    m_Driver.Click(banner);
    EXPECT_TRUE(opened.empty()) << "this advert has no link";

    // A second turn wraps back to a.bmp, and the press opens its link.
    m_Driver.FireTimer(IDT_ADROTATION);
    m_Driver.Click(banner);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://a.example.com/");
    // This fixture sets no hook of its own, so the test clears the one it set.
    shell::SetOpenHook(nullptr);
}

TEST_F(FormOutputTest, TheTutorialIsOfferedOnceAfterThePaintAndNeverIsKept)
{
    // A form name with no stored stage reads as HELP_STAGE_NONE, and OfferTutorial then neither
    // shows a prompt nor marks the offer as made.
    m_Form.GetHelpStage("NoSuchForm");
    EXPECT_EQ(m_Form.m_HelpStage, HELP_STAGE_NONE) << "a form without a stored stage offers nothing";
    m_Form.OfferTutorial("NoSuchForm");
    EXPECT_FALSE(m_Form.m_TutorialOffered);

    m_Form.GetHelpStage("Catering");
    ASSERT_EQ(m_Form.m_HelpStage, HELP_STAGE_OFFER);
    bool asked = false;
    // The prompt is answered by calling OnNext with 1, which the test expects to store
    // HELP_STAGE_NEVER.
    CWndDriver::WhenModalShown([&](CDialog& prompt) {
        asked = true;
        static_cast<frmBase&>(prompt).OnNext(1);
    });
    m_Form.OfferTutorial("Catering");
    EXPECT_TRUE(m_Form.m_TutorialOffered);
    // The offer is shown after a paint, so messages are pumped until the stage changes rather than
    // checked at once.
    EXPECT_TRUE(CWndDriver::RunUntil([&] { return m_Form.m_HelpStage == HELP_STAGE_NEVER; }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(CHelpStages::Read("Catering", 0), HELP_STAGE_NEVER);

    // While the screen stays open the offer is not made again.
    m_Form.m_HelpStage = HELP_STAGE_OFFER;
    m_Form.OfferTutorial("Catering");
    CWndDriver::RunFor(100);
    EXPECT_EQ(CDialog::GetRunningModal(), nullptr);
    EXPECT_EQ(m_Form.m_HelpStage, HELP_STAGE_OFFER);
}
