// Feedback as a user meets it: a plan whose title screen has been visited
// often enough offers the feedback popup; a rating and a comment are sent
// to the local site and the popup closes.

#include "tests/support/CDesktop.h"

#include "platform/db/CDbConnection.h"
#include "data/CInstaller.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

TEST(PlannerEndToEnd, TheTitleScreenOffersFeedbackAndSendsIt)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();

    // A plan past its first run whose title screen was entered 30 times.
    const CString install = CInstaller::EnsureInstalled();
    ASSERT_FALSE(install.IsEmpty());
    {
        CDbConnection plan;
        plan.Open(install.ToUtf8() + "/Database/Corvelle.mdb");
        FixtureExecute(plan, "UPDATE Hits SET Title=30");
        FixtureExecute(plan, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
        FixtureExecute(plan, "UPDATE Settings SET Value1='Ireland' WHERE Name='Country'");
        plan.Close();
    }
    CFakeSite site;
    site.Serve("/SubmitFeedback.php", "ok");

    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string feedback = desktop.WaitForWindow("Feedback");
    ASSERT_FALSE(feedback.empty()) << "the feedback popup did not show";
    desktop.Click(feedback, 118 + 8, 160 + 10); // Excellent
    desktop.Click(feedback, 200, 279 + 20);     // the comments
    const CWndImage blank = desktop.Grab(feedback);
    desktop.Type("Lovely planner");
    EXPECT_TRUE(desktop.WaitForPixels(feedback, [&blank](const CWndImage& now) {
        return DifferingPixels(blank, now, CRect(20, 279, now.Width() - 20, 279 + 40)) > 30;
    })) << "the comment did not show as typed";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(desktop.SaveScreen(std::string(ORVANTA_ARTIFACTS) + "/e2e-feedback.png"));
    desktop.Click(feedback, 342 + 26, 473 + 11); // Submit

    // The daily update of the start asked for its pages before.
    auto feedbackSent = [&] {
        std::vector<CFakeRequest> sent;
        for (const CFakeRequest& request : site.Log())
            if (request.m_Path == "/SubmitFeedback.php")
                sent.push_back(request);
        return sent;
    };
    WaitUntil([&] { return !feedbackSent().empty(); });
    ASSERT_EQ(feedbackSent().size(), 1u) << "the feedback did not arrive";
    const CFakeRequest request = feedbackSent()[0];
    EXPECT_EQ(request.m_Params.find("Score")->second, "Excellent");
    EXPECT_EQ(request.m_Params.find("Text")->second, "Lovely planner");

    EXPECT_TRUE(desktop.WaitForWindowGone(feedback)) << "the popup stayed after sending";
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty());
    desktop.ClosePopupsOver(title);
    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
