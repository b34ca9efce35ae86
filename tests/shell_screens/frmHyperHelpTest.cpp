// The help window: links to answers and back, the clamped scroll, update
// notes without links, and windows that free themselves when closed.

#include "CScreenFixture.h"

#include "shell/frmHyperHelp.h"

namespace {

class HelpWindowTest : public CScreenFixture {
protected:
    // A help window of pairs with long answers, open and laid out.
    frmHyperHelp* OpenHelp(int pairs, bool notes = false)
    {
        auto* help = new frmHyperHelp(nullptr);
        for (int i = 0; i < pairs; ++i)
            help->AddQuestion(CString::Formatted("Question %i?", i),
                              CString::Formatted("Answer %i. ", i) + CString('x', 300));
        help->m_UpdateNotes = notes;
        help->Open();
        m_Driver.SetWindow(help);
        m_Driver.WaitUntilShown();
        CWndDriver::RunUntil([help] { return !help->m_FirstPaint; });
        CWndDriver::ProcessEvents();
        return help;
    }
    void Close(frmHyperHelp* help)
    {
        help->RequestClose();
        CWndDriver::ProcessEvents();
    }
    static CPoint LinkOf(const CHelpQuestion& q) { return CPoint(q.m_ListLeft + 2, q.m_ListTop + 2); }
    CWndDriver m_Driver;
};

TEST_F(HelpWindowTest, QuestionLinksJumpToTheirAnswerAndBackLinksReturn)
{
    frmHyperHelp* help = OpenHelp(8);
    ASSERT_GT(help->m_ScrollTotal, help->m_ScrollVisible);
    const CHelpQuestion& second = help->m_Questions[1];
    int answerTop = second.m_AnswerTop;
    help->OnElementClick(0, LinkOf(second));
    EXPECT_EQ(help->m_ScrollOffset, answerTop - 72);

    // The last answer of the page stops at the clamp.
    help->m_ScrollOffset = 0;
    CWndDriver::ProcessEvents();
    help->OnElementClick(0, LinkOf(help->m_Questions[7]));
    EXPECT_EQ(help->m_ScrollOffset, help->m_ScrollTotal - help->m_ScrollVisible - 30);

    // Back to the questions from wherever the page stands.
    CWndDriver::ProcessEvents(); // the paint at the new offset moves the back links
    const CHelpQuestion& last = help->m_Questions[7];
    help->OnElementClick(0, CPoint(last.m_ListLeft + 5, last.m_BackLinkTop + 5));
    EXPECT_EQ(help->m_ScrollOffset, 0);
    Close(help);
}

TEST_F(HelpWindowTest, AShortPageNeverScrollsBelowTheTop)
{
    frmHyperHelp* help = new frmHyperHelp(nullptr);
    help->AddQuestion("Only?", "Short.");
    help->Open();
    m_Driver.SetWindow(help);
    CWndDriver::RunUntil([help] { return !help->m_FirstPaint; });
    CWndDriver::ProcessEvents();
    help->ScrollToAnswer(0);
    EXPECT_EQ(help->m_ScrollOffset, 0);
    Close(help);
}

TEST_F(HelpWindowTest, UpdateNotesHaveNoLinks)
{
    frmHyperHelp* help = OpenHelp(3, true);
    for (const CHelpQuestion& q : help->m_Questions) {
        EXPECT_EQ(q.m_ListTop, 0);
        EXPECT_EQ(q.m_ListWidth, 0);
        EXPECT_EQ(q.m_BackLinkTop, 0);
        EXPECT_GT(q.m_AnswerTop, 0);
    }
    EXPECT_EQ(help->QuestionLinkAt(CPoint(31, 101)), -1);
    Close(help);
}

TEST_F(HelpWindowTest, ClosingFreesTheWindowAndTwoAreIndependent)
{
    frmHyperHelp* first = OpenHelp(2);
    CWndDriver secondDriver;
    auto* second = new frmHyperHelp(nullptr);
    second->Open();
    secondDriver.SetWindow(second);
    Close(first);
    EXPECT_EQ(m_Driver.Window(), nullptr);
    EXPECT_NE(secondDriver.Window(), nullptr);
    Close(second);
    EXPECT_EQ(secondDriver.Window(), nullptr);
}

TEST_F(HelpWindowTest, OpeningCountsHelpUse)
{
    int before = Hits("UseHelp");
    frmHyperHelp* help = OpenHelp(1);
    EXPECT_EQ(Hits("UseHelp"), before + 1);
    Close(help);
}

} // namespace
