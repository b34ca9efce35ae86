// The catering screen's set-up, loading, selection, hit test, scrolling,
// keys and pointer.

#include "catering/frmCateringDetails.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CListKeys.h"
#include "framework/CScreenArea.h"

#include <algorithm>

namespace {

constexpr COLORREF TOOL_TIP_COLOUR = RGB(255, 255, 200);
constexpr int LIST_TOP = frmCateringDetails::kListTop;
// From the list's top to the rule above the grand total.
constexpr int VIEW_HEIGHT = frmCateringDetails::kListBottom - LIST_TOP;
// The same x and width both place the scroll bar and let HitTest ignore presses on it, so change
// them together.
constexpr int SCROLL_X = 484;
constexpr int SCROLL_WIDTH = 20;

// The catering section's tabs; this screen is the first.
const CTabStripTab SECTION_TABS[] = {
    {"Catering Details", frmCateringDetails::kScreenKey},
    {"Dietary Requirements", "DIETARYREQUIREMENTS"},
};

} // namespace

// The visible height is set here so that UpdateScrollRange can clamp the offset against the list's
// height. The tool commands are built here, before any click can reach them.
frmCateringDetails::frmCateringDetails(CWnd* parent)
    : frmBase(parent, IDD_FORM), m_Plan(g_MainConnection), m_Tabs(SECTION_TABS, 0)
{
    m_WheelScrollsList = true;
    m_UpToKey = "RECEPTIONMENU";
    m_ScrollVisible = VIEW_HEIGHT;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmCateringDetails::~frmCateringDetails() = default;

BOOL frmCateringDetails::OnInitDialog()
{
    RecordHit("PlanCatering");
    GetHelpStage(kFormName);
    m_RelayoutPending = true;
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "CATERING";
    // The flag keeps a second OnInitDialog from adding the tool buttons again. It is set only
    // after the base class has created the elements.
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    m_ScrollBar.m_X = SCROLL_X;
    m_ScrollBar.m_Y = LIST_TOP;
    m_ScrollBar.m_Width = SCROLL_WIDTH;
    m_ScrollBar.m_TrackLength = VIEW_HEIGHT;
    // Edit, Delete and the two move buttons stay off until an item is chosen.
    SetItemButtons(-1);
    SetInitialFocus();
    // The old region is freed first so that a repeated initialisation replaces the clip instead of
    // leaking it. The clip covers x 15 to 507, from the list's top to kListBottom.
    m_ItemClip.DeleteObject();
    m_ItemClip.CreateRectRgn(15, LIST_TOP, 507, kListBottom);
    LoadSponsoredLinks("CATERING", 518, 39, 507);
    return TRUE;
}

void frmCateringDetails::AddToolButtons()
{
    // The button keys are the names AddToolCommands binds to actions and SetItemButtons enables or
    // disables. Renaming one here means renaming it in both of those places.
    m_ToolButtons.AddButton("AddCateringItem", 766, 765, 764, 60, 2, 41, 22, TOOL_TIP_COLOUR, "Add a catering item",
                            this, 0);
    m_ToolButtons.AddButton("Edit", 399, 397, 400, 107, 4, 24, 19, TOOL_TIP_COLOUR, "Edit", this, 0);
    m_ToolButtons.AddButton("Delete", 405, 403, 406, 132, 4, 26, 19, TOOL_TIP_COLOUR, "Delete", this, 0);
    m_ToolButtons.AddButton("MoveUp", 445, 443, 441, 446, 444, 442, 170, 4, 25, 19, TOOL_TIP_COLOUR,
                            "Move Category Up", this, 0);
    m_ToolButtons.AddButton("MoveDown", 451, 449, 452, 447, 450, 448, 198, 4, 23, 19, TOOL_TIP_COLOUR,
                            "Move Category Down", this, 0);
    // The branded edition's print bitmaps are never chosen: the edition tag is empty.
    m_ToolButtons.AddButton("Print", 860, 861, 860, 236, 4, 22, 19, TOOL_TIP_COLOUR, "Print Catering Details", this,
                            0);
    m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 262, 4, 38, 19, TOOL_TIP_COLOUR,
                            "Print Catering Details To Text File", this, 0);
    AddHelpButton(0, 0);
}

// KeepOnly drops the states of items the plan no longer holds. The buttons then follow the first
// selected item that survived, and the boxes are laid out at once so a press before the next paint
// still hits the right item.
void frmCateringDetails::LoadItems()
{
    m_Plan.LoadItems();
    m_Rows.KeepOnly(ShownItemIds());
    SetItemButtons(SelectedIndex());
    LayOutBoxes();
    m_RelayoutPending = true;
}

std::vector<int> frmCateringDetails::ShownItemIds() const
{
    std::vector<int> ids;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        ids.push_back(m_Plan.m_Items[i].m_ID);
    return ids;
}

int frmCateringDetails::ScrollAllowance() const
{
    // When the bar shows, this returns 20, which narrows every box's hit area from 503 to 483
    // pixels wide.
    return m_ScrollBar.m_Visible ? SCROLL_WIDTH : 0;
}

int frmCateringDetails::SelectedIndex() const
{
    // This returns the first selected item in list order, whereas EditSelectedItem takes the last
    // one.
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        if (m_Rows.IsSelected(m_Plan.m_Items[i].m_ID))
            return i;
    return -1;
}

bool frmCateringDetails::ShowsGuests(const CCateringItem& item) const
{
    return item.IsPerHead() && m_Rows.IsExpanded(item.m_ID);
}

int frmCateringDetails::BoxHeight(const CCateringItem& item) const
{
    // For example, an unfolded item with 3 guests is 50 + 19 × 3 = 107 pixels tall. With no
    // guests, the max uses one row and gives 69, the same height as a folded item.
    return ShowsGuests(item) ? 50 + 19 * std::max(item.m_GuestNames.GetSize(), 1) : 69;
}

void frmCateringDetails::LayOutBoxes()
{
    // The boxes are stacked with a 2-pixel gap and shifted up by the scroll offset. At offset 0,
    // three folded boxes start at kListTop, kListTop + 71 and kListTop + 142.
    int y = kListTop;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const CCateringItem& item = m_Plan.m_Items[i];
        const int top = y - m_ScrollOffset;
        m_Rows.SetSpan(item.m_ID, top, top + BoxHeight(item));
        y += BoxHeight(item) + 2;
    }
}

// The item buttons for a selected index, or all off for -1.
void frmCateringDetails::SetItemButtons(int selected)
{
    bool none = selected < 0;
    m_ToolButtons.SetButtonDisabled("Edit", none);
    m_ToolButtons.SetButtonDisabled("Delete", none);
    m_ToolButtons.SetButtonDisabled("MoveUp", none || selected == 0);
    m_ToolButtons.SetButtonDisabled("MoveDown", none || selected >= m_Plan.m_ItemCount - 1);
}

void frmCateringDetails::ClearSelection()
{
    m_Rows.ClearSelection();
}

void frmCateringDetails::SelectItem(int index)
{
    if (index < 0 || index >= m_Plan.m_ItemCount)
        return;
    const int id = m_Plan.m_Items[index].m_ID;
    const int boxTop = m_Rows.Span(id).m_Top;
    // If the box's top is above the band, the list scrolls up by the difference, but never past
    // offset 0. If the box's first 70 pixels run below the band, it scrolls down just far enough
    // for them to fit.
    if (boxTop < m_ScrollBand.top) {
        m_ScrollOffset = std::max(0, m_ScrollOffset - (m_ScrollBand.top - boxTop));
        ShowScrollRange();
    } else if (boxTop + 70 > m_ScrollBand.bottom) {
        m_ScrollOffset += boxTop + 70 - m_ScrollBand.bottom;
        ShowScrollRange();
    }
    ClearSelection();
    m_Rows.SetSelected(id, true);
    SetItemButtons(index);
    Invalidate(FALSE);
}

void frmCateringDetails::HitTest(CPoint point)
{
    m_HitKind = EHit::Nothing;
    // A press on a visible scroll bar finds nothing, so it never selects or unfolds an item.
    if (m_ScrollBar.m_Visible && PointInRect(point.x, point.y, SCROLL_X, LIST_TOP, SCROLL_WIDTH, VIEW_HEIGHT))
        return;
    int u = ScrollAllowance();
    // The loop does not break, so if two boxes contain the point, the later one wins. The expand
    // box is the 16-pixel square at x 30, 47 pixels below the box's top.
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const CRowStates::CSpan box = m_Rows.Span(m_Plan.m_Items[i].m_ID);
        if (!PointInRect(point.x, point.y, 17, box.m_Top, 503 - u, box.m_Bottom - box.m_Top))
            continue;
        m_HitIndex = i;
        m_HitKind = PointInRect(point.x, point.y, 30, box.m_Top + 47, 16, 16) ? EHit::ExpandBox : EHit::Item;
    }
}

void frmCateringDetails::UpdateScrollRange()
{
    // The height adds each box plus its 2-pixel gap, then drops the last gap. For example, two
    // folded boxes give 69 + 2 + 69 + 2 − 2 = 140. If less than a view's height remains below the
    // offset, the offset is pulled back to total minus visible, but not below 0.
    int height = 0;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const CRowStates::CSpan box = m_Rows.Span(m_Plan.m_Items[i].m_ID);
        height += box.m_Bottom - box.m_Top + 2;
    }
    m_ScrollTotal = height - 2;
    if (m_ScrollTotal - m_ScrollOffset < m_ScrollVisible)
        m_ScrollOffset = std::max(0, m_ScrollTotal - m_ScrollVisible);
    ShowScrollRange();
    Invalidate(FALSE);
}

bool frmCateringDetails::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // The selection is read once before the actions are built, so each key moves from the item
    // that was selected when it was pressed. Next stops at the last item and Previous stops at the
    // first.
    const int selected = SelectedIndex();
    CListKeyActions actions;
    actions.m_Next = [this, selected] {
        if (selected >= 0 && selected < m_Plan.m_ItemCount - 1)
            SelectItem(selected + 1);
    };
    actions.m_Previous = [this, selected] {
        if (selected > 0)
            SelectItem(selected - 1);
    };
    actions.m_Delete = [this] { DeleteSelectedItem(); };
    // A key that CListKeys handles never reaches the base class.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmCateringDetails::OnMouseMove(UINT flags, CPoint point)
{
    HitTest(point);
    using EBoxLook = CRowStates::EBoxLook;
    bool changed = false;
    int hovered = CRowStates::kNoRow;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const int id = m_Plan.m_Items[i].m_ID;
        bool overExpand = m_HitKind == EHit::ExpandBox && m_HitIndex == i;
        // An expand box goes to Hover only from Normal, so a box pressed with the button still
        // held keeps its Pressed look. Every other item's box goes back to Normal.
        if (overExpand) {
            if (m_Rows.BoxLook(id) == EBoxLook::Normal) {
                m_Rows.SetBoxLook(id, EBoxLook::Hover);
                changed = true;
            }
        } else {
            m_Rows.SetBoxLook(id, EBoxLook::Normal);
        }
        if (m_HitKind == EHit::Item && m_HitIndex == i)
            hovered = id;
    }
    // The hovered id stays kNoRow when the pointer is over no item body. SetHovered reports
    // whether the hovered id actually changed.
    changed |= m_Rows.SetHovered(hovered);
    if (changed)
        Invalidate(FALSE);
    frmBase::OnMouseMove(flags, point);
}

void frmCateringDetails::OnElementButtonUp(UINT flags, CPoint point)
{
    HitTest(point);
    // On release over an expand box, the item folds or unfolds. Its look returns to Hover because
    // the pointer is still over the box, and the layout is redone on the next paint.
    if (m_HitKind == EHit::ExpandBox) {
        const int id = m_Plan.m_Items[m_HitIndex].m_ID;
        m_Rows.SetBoxLook(id, CRowStates::EBoxLook::Hover);
        m_Rows.ToggleExpanded(id);
        m_RelayoutPending = true;
        Invalidate(FALSE);
    }
    // The drag ends on every release, wherever the pointer is.
    m_ScrollBar.EndDrag();
    frmBase::OnElementButtonUp(flags, point);
}

void frmCateringDetails::PositionWindow(BOOL show, UINT status)
{
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}
