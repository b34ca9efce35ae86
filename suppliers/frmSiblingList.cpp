/*
 * Shared input for the list screens under the sibling tabs, with the row work left to the pure
 * virtuals each screen supplies. A click may first clear the selection, then goes to the hit test,
 * a sibling tab, the tool commands and last the row, stopping when the hit test marks it handled
 * or a tool command takes it. A key goes first to CListKeys with the row actions bound in, then
 * Enter or Right opens the row, then the type-ahead, whose timer OnTimer expires.
 */
#include "suppliers/frmSiblingList.h"

#include "data/UsageCounters.h"
#include "framework/CListKeys.h"
#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"

namespace {

// One page of the list in pixels, used both as the visible scroll span and as the track length; it
// equals m_ListRect's height, 531 - 100 = 431.
constexpr int LIST_PAGE = 431;

// The tool bar, the icon column and the column of the note icons and the
// scroll bar keep the selection.
bool KeepsSelection(CPoint p)
{
    // Any point at or above y 25 keeps the selection; below that, only x 22 to 46 or x 472 to 507
    // between y 71 and 545 do. For example, (30, 200) keeps it and (200, 200) clears it.
    if (p.y <= 25)
        return true;
    return p.y >= 71 && p.y <= 545 && ((p.x >= 22 && p.x <= 46) || (p.x >= 472 && p.x <= 507));
}

} // namespace

frmSiblingList::frmSiblingList(CWnd* parent, ESiblingTab ownTab, const char* screenKey,
                               std::initializer_list<const char*> selectionButtons)
    : frmBase(parent, IDD_FORM), m_OwnTab(ownTab), m_ScreenKey(screenKey), m_SelectionButtons(selectionButtons)
{
    m_UpToKey = "HOME";
    m_WheelScrollsList = true;
    m_ScrollVisible = LIST_PAGE;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    m_ScrollBar.m_X = 477;
    m_ScrollBar.m_Y = 100;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = LIST_PAGE;
    // m_ListRect is initialised in its declaration, so it already holds its value here. The list
    // region clips row painting, and the window region restores clipping to the whole screen area.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_WindowRegion.CreateRectRgn(0, 0, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT);
}

void frmSiblingList::InitListFrame(const char* formName, const char* heading, std::initializer_list<int> dividers)
{
    RecordHit(formName);
    GetHelpStage(formName);
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = heading;
    // Each divider is appended after those already counted.
    for (int x : dividers)
        m_CaptionDividers[m_CaptionDividerCount++] = x;
}

void frmSiblingList::GreySelectionButtons()
{
    for (const char* key : m_SelectionButtons)
        EnableToolButton(*this, key, false);
}

void frmSiblingList::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    PressBeforeList(point);
    if (!KeepsSelection(point)) {
        ClearSelection();
        GreySelectionButtons();
        Invalidate(FALSE);
    }
    HitTest(point);
    // The hit test sets m_ClickHandled when it took the click itself; it is reset here so the next
    // click starts clear.
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }
    // The tabs and the tool buttons never share a point.
    const ESiblingTab tab = SiblingTabAt(point);
    // A press on the screen's own tab does nothing here.
    if (tab != m_OwnTab)
        RequestSiblingScreen(m_ScreenKey, tab);
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // Reached only when no tool command took the press.
    PressRow();
}

bool frmSiblingList::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNextRow(); };
    actions.m_Previous = [this] { SelectPreviousRow(); };
    actions.m_Delete = [this] { DeleteSelectedRow(); };
    // When CListKeys reports the key handled, Enter, Right and the type-ahead are not tried.
    if (CListKeys::Run(key, false, m_ToolButtons, actions))
        return true;
    if (key == VK_RETURN || key == VK_RIGHT) {
        OpenSelectedRow();
        return true;
    }
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Any key pressed while Control is held is swallowed and never reaches the type-ahead or
    // frmBase.
    if (control)
        return true;
    // control is always false here, because a held Control has already returned.
    if (m_TypeAhead.Type(*this, GetTypedText(), control)) {
        const int found = TypedRow();
        // A negative result means no row matches the typed text, and the selection stays as it is.
        if (found >= 0)
            SelectRow(found);
    }
    // Keys that reach this point still go on to frmBase.
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSiblingList::OnTimer(UINT_PTR id)
{
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}
