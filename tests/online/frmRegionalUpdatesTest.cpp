// The regional updates popup: one record per paint with its progress
// squares, completion with "Continue" in view, and a short reply that still
// completes.

#include "online/frmRegionalUpdates.h"

#include "COnlineFixture.h"
#include "tests/support/CFormDriver.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What each paint showed: the progress squares, or -1 for the completion text.
class CWatchedRegionalUpdates : public frmRegionalUpdates {
public:
    // Runs the real paint, then records the square count only when it differs from the last one
    // recorded, so m_Shown lists each distinct state once. The bar holds 58 squares and uses
    // integer division, so 20% gives 11, 40% gives 23, 60% gives 34 and 80% gives 46.
    void OnPaintContent(CDC* dc) override
    {
        frmRegionalUpdates::OnPaintContent(dc);
        // The min keeps the count at 58 even if the percentage goes past 100. Completion is
        // recorded as -1 whatever the percentage.
        const int squares = m_Done ? -1 : std::min(58, m_ProgressPercent * 58 / 100);
        if (m_Shown.empty() || m_Shown.back() != squares)
            m_Shown.push_back(squares);
    }
    void OnAccept() override
    {
        // The flag is set before the base handler runs, so the test sees that Continue reached
        // OnAccept even if the base handler closes the popup.
        m_Accepted = true;
        frmRegionalUpdates::OnAccept();
    }
    std::vector<int> m_Shown;
    bool m_Accepted = false;
};

class frmRegionalUpdatesTest : public COnlineFixture {
protected:
    // Shows the popup until "Continue" is in view, keeps its picture, and
    // presses "Continue". The popup is shown without a loop of its own, so
    // the test waits from the top and never inside the popup's download.
    bool RunToContinue(CWatchedRegionalUpdates& popup, const char* picture = nullptr)
    {
        // The driver opens the popup, and the waits below run the loop from here.
        CFormDriver driver;
        driver.Open(popup);
        // On a timeout the message shows the phase and the number of records stored, to show where
        // the download stopped.
        EXPECT_TRUE(CWndDriver::RunUntil([&] { return popup.m_Done; }, 5000))
            << "never complete: phase " << popup.m_Phase << ", stored " << popup.m_RecordsStored;
        CWndImage image = driver.Grab();
        if (picture) {
            // The artifacts folder is created first so that saving the picture cannot fail for
            // lack of a folder.
            std::filesystem::create_directories(ORVANTA_ARTIFACTS);
            image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/" + picture);
        }
        CRect button;
        EXPECT_TRUE(driver.FindElement("Continue", button));
        // The test also checks where Continue is placed, at 387 from the left.
        EXPECT_EQ(button.left, 387);
        driver.ClickElement("Continue");
        CWndDriver::RunUntil([&] { return popup.m_Accepted; }, 2000);
        return popup.m_Accepted;
    }
};

} // namespace

TEST_F(frmRegionalUpdatesTest, FourRecordsFillTheBarAFifthAtATime)
{
    m_Site->Serve("/Orvanta/Uploads/one.gif", "GIF");
    // The first row gives a count of 4, followed by four records. LinkID 1 appears twice, the
    // third record has a non-numeric account number, and the fourth names an image outside the
    // banner folder.
    m_Site->Serve("/DBFeatureAds.asp",
                  CFakeSite::Records({{"4"},
                                      {"1", "77", "UK", "GUESTS", "one.gif", "Y", "https://a.example", "a@b.example"},
                                      {"2", "78", "UK", "BUDGET", "", "N", "", "O'Neil@b.example"},
                                      {"1", "79", "UK", "SEATING", "one.gif", "N", "", ""},
                                      {"3", "x", "US", "GUESTS", "../up.gif", "Y", "", ""}}));
    CWatchedRegionalUpdates popup;
    EXPECT_TRUE(RunToContinue(popup, "e2e-regional-updates.png"));
    // The expected list is 0, 11, 23, 34 and 46 squares, one step for each stored record, then the
    // completion text.
    EXPECT_EQ(popup.m_Shown, (std::vector<int>{0, 11, 23, 34, 46, -1}));
    EXPECT_EQ(m_Site->Targets().front(), "/DBFeatureAds.asp?Year=1&Month=1&Day=1");
    // Both LinkID 1 records are stored under the same link, and the later one's SEATING and 79 are
    // what remain.
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=1", "FeatureForm"), "SEATING");
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=1", "AccountNumber"), "79");
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=2", "Email"), "O'Neil@b.example");
    // The account number "x" is stored as 0.
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=3", "AccountNumber"), "0");
    EXPECT_TRUE(std::filesystem::exists(m_Install->Folder().ToUtf8() + "/BannerImages/one.gif"));
    // There are two requests: the records query and one.gif. The duplicate one.gif and ../up.gif
    // cause no further fetch.
    EXPECT_EQ(m_Site->Targets().size(), 2u) << "one banner, and never a name outside the folder";
}

TEST_F(frmRegionalUpdatesTest, EmptyShortAndMissingRepliesStillComplete)
{
    struct Case {
        const char* what;
        std::string reply;
        int stored;
    };
    // With a count of 0, nothing is stored even though a record follows. With a count of 9 and one
    // record, that one is stored and the popup still completes.
    const Case cases[] = {
        {"no page", "", 0},
        {"a count of 0", CFakeSite::Records({{"0"}, {"5", "1", "UK", "GUESTS", "", "N"}}), 0},
        {"fewer records than the count", CFakeSite::Records({{"9"}, {"5", "1", "UK", "GUESTS", "", "N"}}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case serves nothing at that path, so the popup finds no page. Later cases
        // replace the reply because m_Site lasts across the loop.
        if (!c.reply.empty())
            m_Site->Serve("/DBFeatureAds.asp", c.reply);
        CWatchedRegionalUpdates popup;
        EXPECT_TRUE(RunToContinue(popup));
        EXPECT_EQ(popup.m_RecordsStored, c.stored);
        // Every case must end on the completion text (-1), not on a progress state.
        EXPECT_EQ(popup.m_Shown.back(), -1);
    }
}
