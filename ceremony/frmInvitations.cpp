/*
 * Shows invitation wording guidance: a fixed introduction above a white card framed in black,
 * which holds the current slide's wording, with that slide's advice below and arrows beside the
 * card to step between slides. The mouse-move handler records which arrow box the pointer is in
 * and repaints when that changes. The button-up handler then steps the slide from those stored
 * flags, so a release counts only where the last move left the pointer. Slide numbers run from 1
 * to INVITATION_SLIDE_COUNT and go back to 1 on each opening.
 */
#include "ceremony/frmInvitations.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"

namespace {

constexpr const char* SCREEN_KEY = "INVITATIONS";
// Paint takes the lit frames at source x 30 and 45 and the plain ones at 0 and 15.
constexpr UINT ARROWS = 746; // previous, next, previous lit, next lit; 15 x 19 each

void DrawWrapped(CDC* dc, const CString& text, int left, int top, int right, int bottom, UINT format)
{
    CRect rect(left, top, right, bottom);
    dc->DrawText(text, &rect, format);
}

} // namespace

frmInvitations::frmInvitations(CWnd* parent) : frmPlannerScreen(parent, SCREEN_KEY, "SERVICEMENU")
{
    AddCaptionCommands();
}

BOOL frmInvitations::OnInitDialog()
{
    RecordHit("PlanInvitations");
    m_Slide = 1;
    m_SlideCount = INVITATION_SLIDE_COUNT;
    InitPlannerFrame("INVITATIONS");
    m_PrevArrowHovered = false;
    m_NextArrowHovered = false;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    SetInitialFocus();
    m_TextRegion.CreateRectRgn(15, 80, 507, 541);
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

// The same box the previous arrow is drawn in; OnMouseMove stores the result and OnElementButtonUp
// acts on it.
bool frmInvitations::OnPreviousArrow(CPoint point)
{
    return PointInRect(point.x, point.y, 44, 337, 15, 19);
}

bool frmInvitations::OnNextArrow(CPoint point)
{
    return PointInRect(point.x, point.y, 459, 337, 15, 19);
}

void frmInvitations::OnPaintContent(CDC* dc)
{
    dc->SelectClipRgn(&m_TextRegion);
    CFont* oldFont = dc->SelectObject(&g_FontArial9);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);

    DrawSkinStrip1(dc, 25, 83, 468, 135);
    DrawWrapped(dc, INVITATIONS_INTRODUCTION, 35, 90, 483, 230, DT_LEFT | DT_WORDBREAK);
    DrawSkinStrip1(dc, 25, 227, 468, 305);
    // A 379 by 192 white card, outlined with a 2-pixel pen along the same four corners.
    dc->FillSolidRect(69, 256, 379, 192, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(69, 256);
    dc->LineTo(448, 256);
    dc->LineTo(448, 448);
    dc->LineTo(69, 448);
    dc->LineTo(69, 256);
    dc->SelectObject(oldPen);

    // Each arrow is drawn only where a step in its direction is possible.
    if (m_Slide > 1)
        DrawBitmap(dc, ARROWS, 44, 337, 15, 19, m_PrevArrowHovered ? 30 : 0, 0);
    if (m_Slide < m_SlideCount)
        DrawBitmap(dc, ARROWS, 459, 337, 15, 19, m_NextArrowHovered ? 45 : 15, 0);
    DrawWrapped(dc, "Click the arrows to move between slides", 145, 239, 500, 259, DT_LEFT | DT_SINGLELINE);
    const CInvitationSlide& slide = InvitationSlide(m_Slide);
    DrawWrapped(dc, slide.m_Wording, 74, 261, 442, 442, DT_CENTER | DT_WORDBREAK);
    DrawWrapped(dc, slide.m_Advice, 39, 459, 478, 521, DT_CENTER | DT_WORDBREAK);

    dc->SelectObject(oldFont);
    dc->SelectClipRgn(nullptr);
}

void frmInvitations::OnMouseMove(UINT flags, CPoint point)
{
    const bool previous = OnPreviousArrow(point);
    const bool next = OnNextArrow(point);
    if (previous != m_PrevArrowHovered || next != m_NextArrowHovered) {
        m_PrevArrowHovered = previous;
        m_NextArrowHovered = next;
        Invalidate(FALSE);
    }
    frmBase::OnMouseMove(flags, point);
}

void frmInvitations::OnElementButtonUp(UINT flags, CPoint point)
{
    // The two hit boxes do not overlap, so one release steps at most one slide; the end checks
    // match the arrows that are hidden.
    if (m_NextArrowHovered && m_Slide != m_SlideCount) {
        ++m_Slide;
        Invalidate(FALSE);
    }
    if (m_PrevArrowHovered && m_Slide != 1) {
        --m_Slide;
        Invalidate(FALSE);
    }
    frmBase::OnElementButtonUp(flags, point);
}

void frmInvitations::OnElementClick(UINT flags, CPoint point)
{
    m_ToolCommands.Press(m_ToolButtons);
    frmBase::OnElementClick(flags, point);
}
