/*
 * An eight-step picture tour shown as a popup beside the parent's list. ShowStep sets the step and
 * moves the window for steps 2 and 4, and painting draws the step's bitmap over the whole client.
 * The close button leads to a leave-or-stay question, and m_ReturnStep remembers where to return.
 * Clicks on the tour's buttons advance the steps or end the tour and report to a parent that is an
 * frmBase.
 */
#include "framework/frmPictureTour.h"

#include "framework/BitmapRoutines.h"

namespace {

// These are bitmap resource ids in step order; index 0 is step 1.
const UINT STEP_BITMAPS[] = {239, 238, 237, 236, 243, 242, 244, 245}; // steps 1 to 8
const UINT LEAVE_FROM_FIRST_BITMAP = 241;
const UINT LEAVE_BITMAP = 240;
const CSize FIRST_SIZE(280, 240);
const CSize STEP_SIZE(257, 233);
const CPoint BESIDE_LIST(470, 130); // from the parent's client origin

} // namespace

frmPictureTour::frmPictureTour(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmPictureTour::OnInitDialog()
{
    SetWindowText("Tour");
    MoveWindow(0, 0, FIRST_SIZE.cx, FIRST_SIZE.cy, FALSE);
    frmBase::OnInitDialog();
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        m_CloseButtonX = close->m_X;
    return TRUE;
}

UINT frmPictureTour::StepBitmap() const
{
    // The leave question has its own picture when it was asked from step 1.
    if (m_Step == TOUR_LEAVE_STEP)
        return m_ReturnStep == 1 ? LEAVE_FROM_FIRST_BITMAP : LEAVE_BITMAP;
    if (m_Step >= 1 && m_Step <= 8)
        return STEP_BITMAPS[m_Step - 1];
    return 0;
}

void frmPictureTour::OnPaintContent(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    DrawBitmap(dc, StepBitmap(), 0, 0, client.Width(), client.Height(), 0, 0);
}

void frmPictureTour::ShowStep(int step)
{
    m_Step = step;
    // Steps 2 and 4 move and shrink the window to 257 x 233 beside the parent's list; the other
    // steps keep the current place.
    if (step == 2 || step == 4) {
        CPoint origin(0, 0);
        if (CWnd* parent = GetParent())
            parent->ClientToScreen(&origin);
        MoveWindow(origin.x + BESIDE_LIST.x, origin.y + BESIDE_LIST.y, STEP_SIZE.cx, STEP_SIZE.cy);
    }
    // The narrower window of the later steps keeps the close button inside.
    if (step == 2)
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->m_X = m_CloseButtonX - 22;
    Invalidate(FALSE);
}

void frmPictureTour::OnElementClick(UINT flags, CPoint point)
{
    // Asked from step 1 the window is the larger first size, so the leave and stay buttons sit
    // further right and lower.
    if (m_Step == TOUR_LEAVE_STEP) {
        const bool fromFirst = m_ReturnStep == 1;
        const CPoint leave = fromFirst ? CPoint(22, 214) : CPoint(11, 207);
        const CPoint stay = fromFirst ? CPoint(208, 214) : CPoint(197, 207);
        if (PointInRect(point.x, point.y, leave.x, leave.y, 47, 20)) {
            // Leaving reports WM_FORM_TOURLEFT only from steps 2 to 4, and always ends the tour.
            if (m_ReturnStep >= 2 && m_ReturnStep <= 4)
                Report(WM_FORM_TOURLEFT);
            EndTour();
            return;
        }
        if (PointInRect(point.x, point.y, stay.x, stay.y, 47, 20)) {
            // RequestClose hid the close button, so staying shows it again.
            if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
                close->m_Visible = true;
            ShowStep(m_ReturnStep);
            return;
        }
    } else if (PointInRect(point.x, point.y, 145, 207, 99, 20)) {
        switch (m_Step) {
        case 2:
        case 5:
            ShowStep(m_Step + 1);
            return;
        case 3:
            Report(WM_FORM_TOURSTEP);
            ShowStep(4);
            return;
        case 8:
            EndTour();
            return;
        default:
            break;
        }
    }
    // Any click not handled above, including one on a step with no action, goes to the base.
    frmBase::OnElementClick(flags, point);
}

void frmPictureTour::RequestClose()
{
    // A second close while the question is shown is ignored, so m_ReturnStep is not overwritten
    // with the question's own step.
    if (m_Step == TOUR_LEAVE_STEP)
        return;
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->Hide();
    m_ReturnStep = m_Step;
    ShowStep(TOUR_LEAVE_STEP);
}

void frmPictureTour::Report(UINT message)
{
    // A parent that is not an frmBase is not told anything.
    if (auto* parent = dynamic_cast<frmBase*>(GetParent()))
        parent->OnFormMessage(message, 0, 0);
}

void frmPictureTour::EndTour()
{
    // The parent is told before the dialog ends.
    Report(WM_FORM_TUTORIALDONE);
    EndDialog(IDOK);
}
