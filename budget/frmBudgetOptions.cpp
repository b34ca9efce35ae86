/*
 * Shows the budget view choice as a popup: a background picture, two option squares, and a dot
 * marking the chosen option. The constructor starts the choice from the stored view mode. Clicks
 * on either square change it, and each paint draws the dot beside the matching option. Accept
 * stores the choice as view 1 or 2 before it closes the dialog; the Cancel and Accept buttons are
 * created on the first paint.
 */
#include "budget/frmBudgetOptions.h"

#include "budget/BudgetPopupRoutines.h"
#include "plan/budget/CBudgetSettings.h"
#include "framework/BitmapRoutines.h"
#include "data/DatabaseRoutines.h"

namespace {

constexpr UINT PICTURE = 495;
constexpr UINT DOT = 496;
constexpr UINT DOT_MASK = 497;

} // namespace

frmBudgetOptions::frmBudgetOptions(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
    // Only a stored mode of "2" selects the second option; any other stored value gives the first.
    m_CostsOnly = CBudgetSettings::ReadViewMode() == "2" ? 1 : 0;
}

BOOL frmBudgetOptions::OnInitDialog()
{
    SetWindowText("Budget Options");
    MoveWindow(0, 0, 419, 320, FALSE);
    frmBase::OnInitDialog();
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    SetInitialFocus();
    return TRUE;
}

// The push buttons come with the first paint.
void frmBudgetOptions::OnPaint()
{
    if (!m_ElementsCreated) {
        AddPushButton("Cancel", 266, 271, 52, 22);
        AddPushButton("Accept", 321, 271, 52, 22);
        m_ElementsCreated = true;
    }
    frmBase::OnPaint();
}

void frmBudgetOptions::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, PICTURE, 0, 0, 419, 320, 0, 0);
    DrawMaskedBitmap(dc, DOT, DOT_MASK, 44, m_CostsOnly == 0 ? 124 : 144, 6, 5, 0, 0);
}

void frmBudgetOptions::OnElementClick(UINT flags, CPoint point)
{
    // The two squares are 11 by 11 pixels and 20 pixels apart; the 6-by-5 dot at 44,124 or 44,144
    // sits 3 pixels inside the chosen one. A click on neither square keeps the choice but still
    // repaints.
    if (point.x >= 41 && point.x <= 51 && point.y >= 121 && point.y <= 131)
        m_CostsOnly = 0;
    if (point.x >= 41 && point.x <= 51 && point.y >= 141 && point.y <= 151)
        m_CostsOnly = 1;
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

void frmBudgetOptions::OnAccept()
{
    // m_CostsOnly 0 is stored as view 1 and 1 as view 2; when StoredOrSay returns false the dialog
    // stays open.
    if (!budget::StoredOrSay(*this, CBudgetSettings::StoreViewMode(m_CostsOnly == 0 ? 1 : 2) >= 0))
        return;
    EndDialog(IDOK);
}
