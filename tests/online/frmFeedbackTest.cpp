// The feedback popup: the exact request the site receives, the tick boxes,
// and a failed send that says so and can be tried again.

#include "online/frmFeedback.h"

#include "framework/CNotice.h"

#include "COnlineFixture.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/FixedClock.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fixture that opens one feedback popup for each test and records every notice message in
// m_Notices instead of showing it. TearDown undoes this in reverse order: the popup is destroyed,
// then the hook is cleared, then the base fixture is torn down.
class frmFeedbackTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        // Returning 0 lets the popup carry on as if the notice were dismissed. Only the message
        // text is kept, so tests compare plain strings.
        SetNoticeHook([this](const CNoticeRequest& notice) {
            m_Notices.push_back(notice.m_Message.ToUtf8());
            return 0;
        });
        // The popup is opened after the hook is installed, so a notice raised while opening is
        // recorded too.
        m_Driver.Open(m_Popup);
    }
    void TearDown() override
    {
        m_Popup.DestroyWindow();
        SetNoticeHook({});
        COnlineFixture::TearDown();
    }

    // Reads the boxes in the fixed order Excellent, Average, Poor, so the expected vectors in the
    // tests use the same order.
    std::vector<bool> Ticks()
    {
        std::vector<bool> ticks;
        for (const char* name : {"Excellent", "Average", "Poor"})
            ticks.push_back(m_Popup.m_CheckBoxes.FindCheckBox(name)->m_Checked);
        return ticks;
    }
    // Runs the loop 100 ms so the send can start, then waits up to 5 s for m_SubmitPending to
    // clear. A send that never ends makes the test move on rather than hang.
    void Submit()
    {
        m_Driver.ClickElement("Submit");
        CWndDriver::RunFor(100);
        CWndDriver::RunUntil([&] { return !m_Popup.m_SubmitPending; }, 5000);
    }

    frmFeedback m_Popup;
    CFormDriver m_Driver{&m_Popup};
    std::vector<std::string> m_Notices;
};

} // namespace

TEST(FeedbackRequest, EveryValueIsPercentEncoded)
{
    struct Case {
        const char* rating;
        const char* text;
        const char* email;
        const char* query;
    };
    // The first case shows that empty text and email still appear as empty parameters. The second
    // shows that & = # < > and @ are written as %xx. The third shows that ~ _ and - in the email
    // stay as they are.
    const Case cases[] = {
        {"Excellent", "", "", "/SubmitFeedback.php?Score=Excellent&Text=&Day=5&Month=3&Year=2027&Email="},
        {"Poor", "A & B = #1<r>next", "ann.lee@example.com",
         "/SubmitFeedback.php?Score=Poor&Text=A%20%26%20B%20%3D%20%231%3Cr%3Enext&Day=5&Month=3&Year=2027"
         "&Email=ann.lee%40example.com"},
        {"Average", "Caf\xC3\xA9 \xE2\x82\xAC \xC4\x8D", "x~y_z-1",
         "/SubmitFeedback.php?Score=Average&Text=Caf%E9%20%80%20%26%23269%3B&Day=5&Month=3&Year=2027&Email=x~y_z-1"},
    };
    // The date is passed as 5, 3, 2027, which every expected query carries as
    // Day=5&Month=3&Year=2027.
    for (const Case& c : cases)
        EXPECT_EQ(FeedbackRequest(c.rating, c.text, 5, 3, 2027, c.email).ToUtf8(), c.query);
}

TEST_F(frmFeedbackTest, TheTickBoxesAreExclusive)
{
    struct Case {
        std::vector<const char*> clicks;
        std::vector<bool> ticks;
    };
    // Clicking another box moves the tick to it. Clicking the ticked box again unticks it, so the
    // third case ends with none ticked.
    const Case cases[] = {
        {{"Excellent"}, {true, false, false}},
        {{"Excellent", "Average"}, {false, true, false}},
        {{"Average", "Average"}, {false, false, false}},
        {{"Poor", "Excellent", "Poor"}, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Every box is cleared directly, so each case starts from none ticked whatever the
        // previous case left.
        for (CCheckBox& box : m_Popup.m_CheckBoxes)
            box.m_Checked = false;
        for (const char* click : c.clicks)
            m_Driver.ClickElement(click);
        // The click count is streamed so a failure shows which case it was.
        EXPECT_EQ(Ticks(), c.ticks) << c.clicks.size();
    }
    // None ticked: the notice, and nothing is sent.
    m_Driver.ClickElement("Poor");
    // After the last case, Poor is ticked; the click above unticks it, so Submit finds no box
    // ticked.
    Submit();
    EXPECT_EQ(m_Notices, std::vector<std::string>{"Please tick one of the check boxes before submitting this form"});
    // The site log is empty, so the missing tick stopped the popup before any request.
    EXPECT_TRUE(m_Site->Log().empty());
}

TEST_F(frmFeedbackTest, ASubmissionCarriesTheUtcDateAndAFailedOneCanBeRetried)
{
    // The clock is 00:05 UTC on 1 January, which is still 31 December in New York. The expected
    // query has Day=1&Month=1, so the date sent is the UTC one.
    setenv("TZ", "America/New_York", 1); // the local date is still 31 December
    FixedClock clock(FixedClock::Utc(1, 1, 2027) + 5 * 60);
    CFakeReply down;
    down.m_Status = 500;
    m_Site->Serve("/SubmitFeedback.php", down);
    m_Driver.ClickElement("Average");
    m_Driver.TypeInto("Feedback", "More themes & colours");
    m_Driver.TypeInto("Email", "ann@example.com");
    Submit();
    // The 500 reply gives exactly one notice and leaves m_Submitted false, so the popup can be
    // submitted again.
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_FALSE(m_Popup.m_Submitted);

    m_Site->Serve("/SubmitFeedback.php", "ok");
    Submit();
    EXPECT_TRUE(m_Popup.m_Submitted);
    EXPECT_FALSE(m_Popup.IsWindowVisible()) << "a success ends the popup";
    m_Popup.OnAccept(); // a second Submit after a success sends nothing
    CWndDriver::RunFor(100);
    unsetenv("TZ");
    const std::string expected = "/SubmitFeedback.php?Score=Average&Text=More%20themes%20%26%20colours&Day=1&Month=1"
                                 "&Year=2027&Email=ann%40example.com";
    // There are two identical targets: the failed try and the retry. The OnAccept call after the
    // success adds none.
    EXPECT_EQ(m_Site->Targets(), (std::vector<std::string>{expected, expected}));
    // The successful send raises no further notice.
    EXPECT_EQ(m_Notices.size(), 1u);
}
