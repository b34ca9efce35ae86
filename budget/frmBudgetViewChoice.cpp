/*
 * Lets the user pick one of two budget views by clicking one of two squares on a background
 * picture, with a dot drawn over the chosen square. m_ViewMode starts at 1, clicks inside a square
 * change it, painting reads it, and accepting stores it through CBudgetSettings, ending the dialog
 * with IDOK only when the store reports success.
 */
#include "budget/frmBudgetViewChoice.h"
#include "plan/budget/CBudgetSettings.h"

#include "budget/frmBudget.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"

namespace {

constexpr UINT PICTURE = 492;
constexpr UINT DOT = 496;
constexpr UINT DOT_MASK = 497;
constexpr int WIDTH = 494;
constexpr int HEIGHT = 467;
constexpr int SQUARE_X = 63;
// Index 0 is view 1 and index 1 is view 2; OnElementClick indexes by mode - 1, and DOT_Y follows
// the same order.
constexpr int SQUARE_Y[2] = {165, 295};
constexpr int SQUARE = 14;
constexpr int DOT_X = 69;
constexpr int DOT_Y[2] = {169, 300};

} // namespace

frmBudgetViewChoice::frmBudgetViewChoice(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_ViewMode = 1;
}

BOOL frmBudgetViewChoice::OnInitDialog()
{
    MoveWindow(0, 0, WIDTH, HEIGHT, FALSE);
    frmBase::OnInitDialog();
    // The push buttons are added only once, even if the dialog is initialised again.
    if (!m_ElementsCreated) {
        AddPushButton("Cancel", 315, 419, 66, 22);
        AddPushButton("Finish", 387, 419, 66, 22);
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    SetInitialFocus();
    return TRUE;
}

void frmBudgetViewChoice::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, PICTURE, 0, 0, WIDTH, HEIGHT, 0, 0);
    // Any mode other than 2 draws the dot at view 1's place.
    DrawMaskedBitmap(dc, DOT, DOT_MASK, DOT_X, DOT_Y[m_ViewMode == 2 ? 1 : 0], 6, 5, 0, 0);
}

void frmBudgetViewChoice::OnElementClick(UINT flags, CPoint point)
{
    // A click inside a square sets that mode; a click elsewhere leaves the mode as it was but
    // still repaints and passes on to the base handler.
    for (int mode = 1; mode <= 2; ++mode)
        if (PointInRect(point.x, point.y, SQUARE_X, SQUARE_Y[mode - 1], SQUARE, SQUARE))
            m_ViewMode = mode;
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

// Ends with OK only once the choice is stored; a failed store says so and
// the chooser stays open.
void frmBudgetViewChoice::OnAccept()
{
    // Any mode other than 1 is stored as 2, and only a result above zero counts as stored.
    if (CBudgetSettings::StoreViewMode(m_ViewMode == 1 ? 1 : 2) > 0) {
        EndDialog(IDOK);
        return;
    }
    ShowNotice(this, frmBudget::SAVE_FAILED);
}
