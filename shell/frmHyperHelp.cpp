/*
 * Fills a modeless help window with question-and-answer pairs and lays them out on every paint,
 * recording where each link and answer heading landed. Clicks and pointer moves test those
 * recorded rectangles. A question link scrolls its answer up toward the list top, and a back link
 * scrolls to zero. The first paint measures the page, sets the scroll range and paints again. In
 * update-notes mode no links are drawn or hit.
 */
#include "shell/frmHyperHelp.h"

#include "framework/CScreenArea.h"
#include "framework/CSharedFonts.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

#include <algorithm>

namespace {

constexpr int CLIENT_WIDTH = 621;
constexpr int CLIENT_HEIGHT = 462;
constexpr int TEXT_LEFT = 30;
constexpr int TEXT_RIGHT = 580;
constexpr int BACK_LINK_WIDTH = 92;
constexpr int BACK_LINK_HEIGHT = 12;
constexpr COLORREF LINK_COLOUR = RGB(61, 81, 178);
const char* const BACK_LINK = "[Back to questions]";
const char* const CLOSING_NOTICE = "<The help texts of this program are protected by copyright. All rights reserved.>";

// Draws a word-wrapped text in (left, top) to (right, top + depth) and
// gives the rectangle it took.
CRect DrawWrapped(CDC* dc, const CString& text, int left, int top, int right, int depth)
{
    // DT_CALCRECT only measures, so the text is measured on one copy of the box and drawn in a
    // second. The measured height lets callers move y down by what the text really took.
    CRect measured(left, top, right, top + depth);
    dc->DrawText(text, &measured, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    CRect area(left, top, right, top + depth);
    dc->DrawText(text, &area, DT_LEFT | DT_WORDBREAK);
    return measured;
}

} // namespace

frmHyperHelp::frmHyperHelp(CWnd* owner) : frmBase(owner, IDD_FORM)
{
    m_IsPopup = true;
    // The region is built once from m_ListRect; painting clips to it, so scrolled text never
    // spills outside the list area.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
}

frmHyperHelp* frmHyperHelp::OpenWith(std::span<const CHelpText> texts)
{
    auto* help = new frmHyperHelp(nullptr);
    for (const CHelpText& text : texts)
        help->AddQuestion(text.m_Question, text.m_Answer);
    help->Open();
    return help;
}

void frmHyperHelp::AddQuestion(const CString& question, const CString& answer)
{
    CHelpQuestion entry;
    entry.m_Question = question;
    entry.m_Answer = answer;
    m_Questions.push_back(entry);
    // The hit tests loop by this count rather than by the vector's size, so the two must grow
    // together.
    ++m_QuestionCount;
}

void frmHyperHelp::Open()
{
    SetAutoDelete(true);
    Create(IDD_FORM, nullptr);
    ShowWindow(SW_SHOW);
}

BOOL frmHyperHelp::OnInitDialog()
{
    RecordHit("UseHelp");
    SetWindowText("Help");
    // Centres the 621 by 462 window on the screen area.
    MoveWindow(g_WindowOriginX + SCREEN_AREA_WIDTH / 2 - CLIENT_WIDTH / 2,
               g_WindowOriginY + SCREEN_AREA_HEIGHT / 2 - CLIENT_HEIGHT / 2, CLIENT_WIDTH, CLIENT_HEIGHT, FALSE);
    m_HasFrame = true;
    m_Heading = "HELP";
    m_BorderWidth = 13;
    m_RightBand = 13;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    m_ScrollVisible = 380;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP_ALT;
    m_ScrollBar.m_X = 588;
    m_ScrollBar.m_Y = 70;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = 379;
    // The thumb fills the track until the first paint learns how long the page is.
    m_ScrollBar.m_ThumbLength = 379.0;
    ShowScrollRange();
    Invalidate(FALSE);
    return TRUE;
}

void frmHyperHelp::OnPaintContent(CDC* dc)
{
    dc->SelectClipRgn(&m_ListRegion);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    // Every y is shifted up by m_ScrollOffset, which is how scrolling moves the page.
    CRect heading(TEXT_LEFT, 80 - m_ScrollOffset, 500, 110 - m_ScrollOffset);
    dc->DrawText(m_UpdateNotes ? "Update Successful. See below for a list of enhancements that have been applied."
                               : "Click on a question below:",
                 &heading, DT_LEFT | DT_WORDBREAK);

    int y = 100 - m_ScrollOffset;
    if (!m_UpdateNotes) {
        dc->SelectObject(&g_FontTahoma13BoldUnderline);
        dc->SetTextColor(LINK_COLOUR);
        for (CHelpQuestion& entry : m_Questions) {
            CRect link = DrawWrapped(dc, entry.m_Question, TEXT_LEFT, y, TEXT_RIGHT, 500);
            // The positions are stored as drawn, already scrolled, so hit tests match what is on
            // screen after the latest paint.
            entry.m_ListTop = link.top;
            entry.m_ListLeft = link.left;
            entry.m_ListWidth = link.Width();
            entry.m_ListHeight = link.Height();
            y += link.Height();
        }
        y += 20;
    }
    for (CHelpQuestion& entry : m_Questions) {
        dc->SetTextColor(0);
        dc->SelectObject(&g_FontTahoma85Bold);
        entry.m_AnswerTop = y;
        // An answer's heading repeats its question in plain bold; 7 pixels separate it from the
        // answer text.
        y += DrawWrapped(dc, entry.m_Question, TEXT_LEFT, y, TEXT_RIGHT, 500).Height() + 7;
        dc->SelectObject(&g_FontTahoma85);
        y += DrawWrapped(dc, entry.m_Answer, TEXT_LEFT, y, TEXT_RIGHT, 800).Height() + 10;
        if (!m_UpdateNotes) {
            dc->SelectObject(&g_FontTahoma13Underline);
            dc->SetTextColor(LINK_COLOUR);
            CRect back(TEXT_LEFT, y, TEXT_RIGHT, y + 30);
            dc->DrawText(BACK_LINK, &back, DT_LEFT | DT_SINGLELINE);
            entry.m_BackLinkTop = y;
            // Moves past the back link's line and the gap before the next pair.
            y += 39;
        }
    }
    if (!m_UpdateNotes) {
        dc->SetTextColor(0);
        dc->SelectObject(&g_FontTahoma85);
        // The notice starts 10 pixels up, into the gap left after the last back link.
        DrawWrapped(dc, CLOSING_NOTICE, 32, y - 10, TEXT_RIGHT, 800);
    }
    dc->SelectObject(oldFont);
    dc->SelectClipRgn(nullptr);

    if (m_FirstPaint) {
        // The page's length is known only once it has been laid out.
        m_ScrollTotal = y + m_ScrollOffset - 58;
        ShowScrollRange();
        m_FirstPaint = false;
        // Paints once more so the page is drawn with the new scroll range.
        Invalidate(FALSE);
    }
}

int frmHyperHelp::QuestionLinkAt(CPoint point) const
{
    if (m_UpdateNotes)
        return -1;
    for (int i = 0; i < m_QuestionCount; ++i) {
        const CHelpQuestion& q = m_Questions[static_cast<size_t>(i)];
        if (PointInRect(point.x, point.y, q.m_ListLeft, q.m_ListTop, q.m_ListWidth, q.m_ListHeight))
            return i;
    }
    return -1;
}

int frmHyperHelp::BackLinkAt(CPoint point) const
{
    if (m_UpdateNotes)
        return -1;
    for (int i = 0; i < m_QuestionCount; ++i) {
        const CHelpQuestion& q = m_Questions[static_cast<size_t>(i)];
        // The back link is tested at the question link's left edge with a fixed 92 by 12 box, not
        // a measured one.
        if (PointInRect(point.x, point.y, q.m_ListLeft, q.m_BackLinkTop, BACK_LINK_WIDTH, BACK_LINK_HEIGHT))
            return i;
    }
    return -1;
}

void frmHyperHelp::OnElementClick(UINT flags, CPoint point)
{
    int question = QuestionLinkAt(point);
    if (question >= 0) {
        ScrollToAnswer(question);
        return;
    }
    if (BackLinkAt(point) >= 0) {
        ScrollToTop();
        return;
    }
    frmBase::OnElementClick(flags, point);
}

void frmHyperHelp::OnMouseMove(UINT flags, CPoint point)
{
    if (QuestionLinkAt(point) >= 0 || BackLinkAt(point) >= 0)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    frmBase::OnMouseMove(flags, point);
}

void frmHyperHelp::ScrollToAnswer(int index)
{
    // Example: offset 0, answer top 700 and list top 72 give 628. With a total of 1142 and 380
    // visible, the cap is 732, so 628 stands. An answer near the end stops at the cap, and a page
    // shorter than the view gives 0.
    int offset = m_ScrollOffset + m_Questions[static_cast<size_t>(index)].m_AnswerTop - m_ListRect.top;
    offset = std::min(offset, m_ScrollTotal - m_ScrollVisible - 30);
    SetScroll(std::max(offset, 0));
}

void frmHyperHelp::ScrollToTop()
{
    SetScroll(0);
}

void frmHyperHelp::SetScroll(int offset)
{
    m_ScrollOffset = offset;
    ShowScrollRange();
    Invalidate(FALSE);
}

// Nobody keeps a help window: closing one frees it.
void frmHyperHelp::RequestClose()
{
    // While a modal loop runs, closing is left to the base class; otherwise the window is
    // destroyed at once.
    if (IsModalRunning())
        frmBase::RequestClose();
    else
        DestroyWindow();
}
