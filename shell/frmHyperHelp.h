#pragma once
// The help window: a scrolling page of questions, each a link to its answer
// further down, then all the answers, each with a link back to the
// questions. In update-notes mode it lists what a new version brings, with
// no links. It is modeless and ownerless, opened with new and Open, and
// frees itself when it closes.

#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"

#include <span>
#include <vector>

// A help text as a screen writes it down.
struct CHelpText {
    const char* m_Question;
    const char* m_Answer;
};

struct CHelpQuestion {
    CString m_Question;
    CString m_Answer;
    // Where the last paint put the links and the answer's heading (window
    // pixels); 0 until the first paint.
    int m_ListTop = 0;
    int m_ListLeft = 0;
    int m_ListWidth = 0;
    int m_ListHeight = 0;
    int m_BackLinkTop = 0;
    int m_AnswerTop = 0;
};

class frmHyperHelp : public frmBase {
public:
    explicit frmHyperHelp(CWnd* owner = nullptr);

    // Before the window is made.
    void AddQuestion(const CString& question, const CString& answer);
    // Makes the window without an owner and shows it.
    void Open();
    // A new help window with these questions, open; it frees itself when
    // the user closes it.
    static frmHyperHelp* OpenWith(std::span<const CHelpText> texts);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void RequestClose() override;

    // Scrolls so the answer's heading lands at the top of the page.
    void ScrollToAnswer(int index);
    void ScrollToTop();
    // The pair whose question link, or back link, holds the point; -1 for none.
    int QuestionLinkAt(CPoint point) const;
    int BackLinkAt(CPoint point) const;

    std::vector<CHelpQuestion> m_Questions;
    int m_QuestionCount = 0;
    CRect m_ListRect{26, 72, 605, 447};
    CRgn m_ListRegion;
    bool m_UpdateNotes = false;
    bool m_FirstPaint = true;

private:
    void SetScroll(int offset);
};
