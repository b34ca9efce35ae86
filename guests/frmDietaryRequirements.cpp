// The dietary screen's set-up, loading, layout, hit test, selection keys,
// pointer and wheel.

#include "guests/frmDietaryRequirements.h"

#include "data/DatabaseRoutines.h"
#include "framework/CListKeys.h"
#include "framework/CScreenArea.h"

#include <algorithm>

namespace {

// The background colour of the tool buttons' tips, passed to AddButtons.
constexpr COLORREF kTipColour = RGB(255, 255, 200);
constexpr COLORREF kPanelColour = RGB(82, 124, 175);

// Tool buttons in strip order: key, tip, place and size, then a set of three bitmap ids and a
// second set that some leave empty. The keys are the names used elsewhere to enable and disable
// them.
const CToolButtonSpec kButtons[] = {
    {"AddDietaryCategory", "Add a dietary requirement", 60, 2, 41, 22, {766, 765, 764}, {}},
    {"AddDietGuest", "Add or remove guests from this dietary category", 105, 4, 23, 19, {151, 152, 194},
     {149, 150, 192}},
    {"Edit", "Edit dietary category", 132, 4, 24, 19, {399, 397, 400}, {}},
    {"Delete", "Delete dietary category", 157, 4, 26, 19, {405, 403, 406}, {}},
    {"MoveUp", "Move Category Up", 195, 4, 25, 19, {445, 443, 441}, {446, 444, 442}},
    {"MoveDown", "Move Category Down", 223, 4, 23, 19, {451, 449, 452}, {447, 450, 448}},
    {"Print", "Print Dietary Requirements", 260, 4, 22, 19, {860, 861, 860}, {}},
    {"PrintToFile", "Print Dietary Requirements To Text File", 286, 4, 38, 19, {898, 897, 898}, {}},
};

// X positions of the caption dividers, copied into the frame's list on each init.
const int kDividers[] = {53, 186, 252};

// The catering section's tabs; this screen is the second.
const CTabStripTab SECTION_TABS[] = {
    {"Catering Details", "CATERINGDETAILS"},
    {"Dietary Requirements", frmDietaryRequirements::kScreenKey},
};

} // namespace

// Tab 1 of SECTION_TABS is this screen, and the scroll view is as tall as the list band.
frmDietaryRequirements::frmDietaryRequirements(CWnd* parent) : frmBase(parent, IDD_FORM), m_Tabs(SECTION_TABS, 1)
{
    m_WheelScrollsList = true;
    m_UpToKey = "RECEPTIONMENU";
    m_ScrollVisible = kViewHeight;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmDietaryRequirements::~frmDietaryRequirements() = default;

BOOL frmDietaryRequirements::OnInitDialog()
{
    GetHelpStage(kFormName);
    CRect window;
    GetWindowRect(&window);
    // The window is sized to the screen area and keeps its current top-left corner.
    MoveWindow(window.left, window.top, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "CATERING";
    m_CaptionDividerCount = 0;
    // The count is reset first, so a repeated init does not append the dividers twice.
    for (int x : kDividers)
        m_CaptionDividers[m_CaptionDividerCount++] = x;
    if (!m_ElementsCreated)
        AddToolButtons();
    // m_ElementsCreated is set only after the base init, so the base sees the same first-creation
    // state as the check above.
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    DrawFixedParts();
    // The bar sits at x 477 and runs from y 100 down 431 pixels to 531, the list region's bottom.
    m_ScrollBar.m_X = kScrollX;
    m_ScrollBar.m_Y = kListTop;
    m_ScrollBar.m_Width = kScrollWidth;
    m_ScrollBar.m_TrackLength = kViewHeight;
    // Nothing is selected yet, so every button that acts on a category starts greyed.
    for (const char* key : {"AddDietGuest", "Edit", "Delete", "MoveUp", "MoveDown"})
        m_ToolButtons.SetButtonDisabled(key, true);
    SetInitialFocus();
    // The old region is released first, so a repeated init rebuilds it rather than creating over
    // it.
    m_ListRegion.DeleteObject();
    m_ListRegion.CreateRectRgn(15, kListTop, 507, 531);
    LoadSponsoredLinks(kScreenKey, 518, 39, 507);
    return TRUE;
}

void frmDietaryRequirements::AddToolButtons()
{
    m_ToolButtons.AddButtons(kButtons, kTipColour, this);
    AddHelpButton(0, 0);
}

// The list panel, the two tabs and their captions never change: they go
// into the background picture once.
void frmDietaryRequirements::DrawFixedParts()
{
    CDC* dc = m_FrameDC.get();
    // There is nothing to draw into until the frame picture exists.
    if (!dc)
        return;
    // The panel starts at the tab strip's bottom; the tabs are drawn after it so they stay on top.
    CRect panel(20, CTabStrip::kStripBottom, 501, 536);
    dc->FillSolidRect(&panel, kPanelColour);
    m_Tabs.Draw(dc);
}

void frmDietaryRequirements::LoadCategories()
{
    // All guests are read up front, keyed by category id, so each category takes its list with one
    // lookup.
    std::unordered_map<int, std::vector<CDietGuestRow>> guests = CDietCategoryRow::ReadShownGuests();
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, "SELECT * FROM DietaryCategories ORDER BY MyIndex");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            CDietCategoryRow row;
            const int id = ReadFieldInt(rows, "ID");
            auto filed = guests.find(id);
            // The matched list is moved out of the map, not copied; a category with no entry gets
            // an empty list.
            row.SetFields(id, ReadFieldString(rows, "Title"), ReadFieldString(rows, "MyNotes"),
                          filed != guests.end() ? std::move(filed->second) : std::vector<CDietGuestRow>());
            m_Categories.Add(row);
            ++m_CategoryCount;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the categories read so far stay
    }
    // This also runs after an error, so the categories read so far are laid out.
    LayoutRows();
}

void frmDietaryRequirements::ReloadCategories()
{
    // The selection is kept by id, since indexes can change after the reload.
    std::vector<int> selected;
    for (int i = 0; i < m_CategoryCount; ++i)
        if (m_Categories[i].m_Selected)
            selected.push_back(m_Categories[i].m_ID);
    m_Categories.RemoveAll();
    m_CategoryCount = 0;
    LoadCategories();
    // A selected category that is gone after the reload is simply not marked.
    for (int i = 0; i < m_CategoryCount; ++i)
        m_Categories[i].m_Selected =
            std::find(selected.begin(), selected.end(), m_Categories[i].m_ID) != selected.end();
    // The buttons follow the first selected category, or are greyed when none is left.
    SetCategoryButtons(FirstSelected());
}

void frmDietaryRequirements::LayoutRows()
{
    // Each box adds a 2-pixel gap and the last gap is dropped: three 40-pixel boxes give 126, so
    // the total is 124.
    int sum = 0;
    for (int i = 0; i < m_CategoryCount; ++i)
        sum += m_Categories[i].BoxHeight() + 2;
    m_ScrollTotal = sum - 2;
    // If the bottom would leave empty space, the offset is pulled back: with total 500, visible
    // 431 and offset 100 it becomes 69, and a total below 431 gives 0.
    if (m_ScrollTotal - m_ScrollOffset < m_ScrollVisible)
        m_ScrollOffset = std::max(0, m_ScrollTotal - m_ScrollVisible);
    ShowScrollRange();
    Invalidate(FALSE);
}

int frmDietaryRequirements::BarWidth() const
{
    // Zero while the bar is hidden, so the category boxes then take its column too.
    return m_ScrollBar.m_Visible ? kScrollWidth : 0;
}

void frmDietaryRequirements::HitTest(CPoint point)
{
    m_Hit.m_Kind = DIET_HIT_NOTHING;
    // A point on the visible bar counts as nothing, even where a box lies beneath it.
    if (m_ScrollBar.m_Visible &&
        PointInRect(point.x, point.y, m_ScrollBar.m_X, m_ScrollBar.m_Y, m_ScrollBar.m_Width, m_ScrollBar.m_TrackLength))
        return;
    int w = BarWidth();
    int y0 = kListTop;
    for (int i = 0; i < m_CategoryCount; ++i) {
        int h = m_Categories[i].BoxHeight();
        // Boxes start at x 17 and end short of the bar; each is shifted up by the scroll offset.
        if (PointInRect(point.x, point.y, 17, y0 - m_ScrollOffset, 486 - w, h)) {
            m_Hit.m_Kind = DIET_HIT_CATEGORY;
            m_Hit.m_CategoryIndex = i;
        }
        // The next box starts below this one and its 2-pixel gap, matching LayoutRows.
        y0 += h + 2;
    }
}

int frmDietaryRequirements::FirstSelected() const
{
    for (int i = 0; i < m_CategoryCount; ++i)
        if (m_Categories[i].m_Selected)
            return i;
    // With no category selected this gives -1, which SetCategoryButtons reads as none.
    return -1;
}

int frmDietaryRequirements::LastSelected() const
{
    for (int i = m_CategoryCount - 1; i >= 0; --i)
        if (m_Categories[i].m_Selected)
            return i;
    return -1;
}

void frmDietaryRequirements::ClearSelection()
{
    for (int i = 0; i < m_CategoryCount; ++i) {
        m_Categories[i].m_Selected = false;
        // Guest-level selection flags are cleared too, so only the new choice remains.
        for (int j = 0; j < m_Categories[i].m_Guests.GetSize(); ++j)
            m_Categories[i].m_Guests[j].m_Selected = false;
    }
}

void frmDietaryRequirements::SelectNext()
{
    int i = FirstSelected();
    // With nothing selected, or the last one selected, the selection stays the same but the list
    // is still repainted.
    if (i >= 0 && i < m_CategoryCount - 1) {
        ClearSelection();
        m_Categories[i + 1].m_Selected = true;
        ScrollSelectionIntoView();
    }
    Invalidate(FALSE);
}

void frmDietaryRequirements::SelectPrevious()
{
    int i = FirstSelected();
    // With nothing selected, or the first one already selected, nothing changes.
    if (i <= 0)
        return;
    ClearSelection();
    m_Categories[i - 1].m_Selected = true;
    ScrollSelectionIntoView();
    Invalidate(FALSE);
}

void frmDietaryRequirements::ScrollSelectionIntoView()
{
    // The last selected row is the one brought into view.
    int i = LastSelected();
    if (i < 0)
        return;
    const CDietCategoryRow& row = m_Categories[i];
    // Row places are screen positions. A row above the band lowers the offset by its overshoot, so
    // a top of 90 lowers it by 10, never below 0.
    if (row.m_Top < kListTop) {
        m_ScrollOffset = std::max(0, m_ScrollOffset - (kListTop - row.m_Top));
        ShowScrollRange();
    } else if (row.m_Bottom > 530) {
        m_ScrollOffset += row.m_Bottom - 530;
        ShowScrollRange();
    }
    Invalidate(FALSE);
}

bool frmDietaryRequirements::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelected(); };
    // The Ctrl state is passed so the key table can tell plain keys from control keys; unhandled
    // keys go to the base.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

// The hover follows the move's own position.
void frmDietaryRequirements::OnMouseMove(UINT flags, CPoint point)
{
    HitTest(point);
    // -1 clears the hover from every row.
    int hovered = m_Hit.m_Kind == DIET_HIT_CATEGORY ? m_Hit.m_CategoryIndex : -1;
    bool changed = false;
    for (int i = 0; i < m_CategoryCount; ++i) {
        bool hover = i == hovered;
        if (m_Categories[i].m_Hover != hover) {
            m_Categories[i].m_Hover = hover;
            changed = true;
        }
    }
    // The list is repainted only when some row's hover changed, not on every move.
    if (changed)
        Invalidate(FALSE);
    frmBase::OnMouseMove(flags, point);
}

void frmDietaryRequirements::OnElementButtonUp(UINT flags, CPoint point)
{
    // Any scroll-bar drag ends on release, before the base handles it.
    m_ScrollBar.EndDrag();
    frmBase::OnElementButtonUp(flags, point);
}

void frmDietaryRequirements::OnElementDoubleClick(UINT flags, CPoint point)
{
    // A double click acts as one more single click.
    OnElementClick(flags, point);
}

void frmDietaryRequirements::PositionWindow(BOOL show, UINT status)
{
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

// The buttons for category i selected, or for none (-1): those that act on
// the selected category are greyed while there is none.
void frmDietaryRequirements::SetCategoryButtons(int selected)
{
    // With 3 categories and index 2 selected, MoveDown is greyed and MoveUp stays active; index 0
    // greys MoveUp.
    const bool none = selected < 0;
    // Adding a category needs no selection, so this button is always enabled here.
    m_ToolButtons.SetButtonDisabled("AddDietaryCategory", false);
    m_ToolButtons.SetButtonsDisabled({"AddDietGuest", "Edit", "Delete"}, none);
    m_ToolButtons.SetButtonDisabled("MoveUp", none || selected == 0);
    m_ToolButtons.SetButtonDisabled("MoveDown", none || selected == m_CategoryCount - 1);
}
