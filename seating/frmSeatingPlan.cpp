// The seating plan's construction, set-up and load, the right-hand panel's
// height and the centred view.

#include "seating/frmSeatingPlan.h"

#include "data/UsageCounters.h"
#include "framework/BitmapRoutines.h"
#include "framework/CScreenArea.h"
#include "framework/frmConfirm.h"

#include <algorithm>

namespace {

constexpr COLORREF kToolTipColour = RGB(255, 255, 200);
constexpr UINT kWorkAreaPicture = 884;
constexpr int kPanelBarX = 730;
constexpr int kPanelBarY = 125;
constexpr int kPanelBarWidth = 10;
constexpr int kPanelBarTrack = 381;

} // namespace

frmSeatingPlan::frmSeatingPlan(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_WheelScrollsList = true;
    m_UpToKey = "RECEPTIONMENU";
    // The floor region is created once, in the constructor, from SeatingGeometry's floor
    // rectangle, so repeated set-ups do not create it again.
    const CRect floor = SeatingGeometry::FloorRect();
    m_FloorClip.CreateRectRgnIndirect(&floor);
    // The guest panel shows kViewHeight pixels at a time; UpdateGuestPanelHeight measures the
    // content against this.
    m_ScrollVisible = kViewHeight;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_PLAIN;
    m_ScrollBar.m_X = kPanelBarX;
    m_ScrollBar.m_Y = kPanelBarY;
    m_ScrollBar.m_Width = kPanelBarWidth;
    m_ScrollBar.m_TrackLength = kPanelBarTrack;
    AddToolCommands();
}

frmSeatingPlan::~frmSeatingPlan() = default;

BOOL frmSeatingPlan::OnInitDialog()
{
    RecordHit("PlanSeating");
    GetHelpStage(kFormName);
    CRect window;
    GetWindowRect(&window);
    // Only the size changes: the window keeps its current top-left corner and takes the screen
    // area's width and height.
    MoveWindow(window.left, window.top, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HelpSuppressed = false;
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 13;
    m_Heading = "SEATING PLAN";
    // The tool-bar separators.
    m_CaptionDividerCount = 0;
    // The divider count restarts at zero on every set-up, so a repeated OnInitDialog leaves
    // exactly four dividers rather than appending more.
    for (int x : {53, 153, 194, 325})
        m_CaptionDividers[m_CaptionDividerCount++] = x;
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    DrawWorkAreaBackground();
    m_ElementsCreated = true;
    // The buttons are added only on the first set-up, but these lines run on every one, so Rename
    // and Delete start disabled until HighlightTable enables them.
    m_ToolButtons.SetButtonDisabled("RenameTable", true);
    m_ToolButtons.SetButtonDisabled("DeleteTable", true);
    SetInitialFocus();
    // The old font is deleted first because a CFont already holding a font cannot be created
    // again; the escapement of 2700 tenths of a degree turns the name tags 270 degrees.
    m_NameTagFont.DeleteObject();
    m_NameTagFont.CreateFont(12, 5, 2700, 2700, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    // The order matters: the guests and tables load before CentreView centres both views on the
    // tables, and the panel height is computed last, for the normal view just set.
    LoadGuestPanel();
    LoadTables();
    m_ZoomedOut = false;
    CentreView();
    UpdateGuestPanelHeight();
    return TRUE;
}

void frmSeatingPlan::AddToolButtons()
{
    // Renaming has a disabled look of its own: a single icon with its mask.
    // The branded edition's print bitmaps are never chosen: the edition tag is empty.
    static const CToolButtonSpec kButtons[] = {
        {"AddTable", "Add table", 60, 4, 28, 19, {849, 850, 849}, {669, 667, 669}, 0},
        {"RenameTable", "Rename table", 92, 4, 27, 19, {849, 850, 851}, {669, 667, 852}, 240},
        {"DeleteTable", "Delete highlighted table", 121, 4, 26, 19, {405, 403, 406}, {}},
        {"ClearAll", "Clear all tables", 160, 4, 29, 19, {849, 850, 849}, {669, 667, 669}, 60},
        {"CentreView", "Center view", 203, 4, 20, 19, {849, 850, 849}, {669, 667, 669}, 90},
        {"NextTable", "Highlight next table", 231, 4, 26, 19, {849, 850, 849}, {669, 667, 669}, 120},
        {"PreviousTable", "Highlight previous table", 261, 4, 27, 19, {849, 850, 849}, {669, 667, 669}, 150},
        {"Zoom", "Zoom Out", 292, 4, 27, 19, {849, 850, 849}, {669, 667, 669}, 210},
        {"Print", "Print Seating Plan", 333, 4, 22, 19, {860, 861, 860}, {}},
        {"PrintToFile", "Print Seating Plan To Text File", 359, 4, 38, 19, {898, 897, 898}, {}},
    };
    m_ToolButtons.AddButtons(kButtons, kToolTipColour, this);
    AddHelpButton(0, 0);
}

void frmSeatingPlan::DrawWorkAreaBackground()
{
    CDC* dc = m_FrameDC.get();
    if (!dc)
        return;
    // Two nested fills, a pale band from (13,69) to (767,547) and a darker one inset to
    // (23,83)–(753,541), frame the picture drawn at (31,92).
    dc->FillSolidRect(13, 69, 767 - 13, 547 - 69, RGB(202, 220, 240));
    dc->FillSolidRect(23, 83, 753 - 23, 541 - 83, RGB(157, 169, 202));
    DrawBitmap(dc, kWorkAreaPicture, 31, 92, 715, 444, 0, 0);
}

void frmSeatingPlan::LoadGuestPanel()
{
    m_Plan.LoadGuestPanel();
}

void frmSeatingPlan::LoadTables()
{
    m_PlacingTable = false;
    m_ArrowScrolling = false;
    m_Plan.LoadTables();
}

SeatingGeometry::CView frmSeatingPlan::View() const
{
    SeatingGeometry::CView view;
    view.m_ZoomedOut = m_ZoomedOut;
    // Each zoom level keeps its own scroll position, so switching zoom returns to where that level
    // was left.
    view.m_ScrollX = m_ZoomedOut ? m_ZoomScrollX : m_ScrollX;
    view.m_ScrollY = m_ZoomedOut ? m_ZoomScrollY : m_ScrollY;
    return view;
}

void frmSeatingPlan::CentreView()
{
    SeatingGeometry::CView normal{false, m_ScrollX, m_ScrollY};
    SeatingGeometry::CView zoomedOut{true, m_ZoomScrollX, m_ZoomScrollY};
    // Both views are centred together, so either zoom level shows the loaded tables centred when
    // first chosen.
    SeatingGeometry::CentreView(m_Plan.m_Tables, m_Plan.m_TableCount, normal, zoomedOut);
    m_ScrollX = normal.m_ScrollX;
    m_ScrollY = normal.m_ScrollY;
    m_ZoomScrollX = zoomedOut.m_ScrollX;
    m_ZoomScrollY = zoomedOut.m_ScrollY;
}

void frmSeatingPlan::UpdateGuestPanelHeight()
{
    int content = 0;
    if (!m_ZoomedOut) {
        content = m_Plan.GuestPanelHeight();
    } else {
        int selected = SelectedTableIndex();
        // Zoomed out, the height counts one row per table, or one per occupied seat of the
        // selected table: 5 tables with none selected give 18 + 20 × 5 = 118 pixels.
        int rows = selected == kNoTable ? m_Plan.m_TableCount : CountOccupiedSeats(m_Plan.m_Tables[selected]);
        content = 18 + 20 * rows;
    }
    m_ScrollTotal = content;
    // When shrinking content would leave blank space below the panel, the offset is pulled back to
    // show the last page, or to 0 when everything fits: with a visible height of 200 and content
    // 300, an offset of 150 becomes 100.
    if (content - m_ScrollOffset < m_ScrollVisible)
        m_ScrollOffset = std::max(0, content - m_ScrollVisible);
    m_ScrollBar.SetRange(content, m_ScrollVisible, m_ScrollOffset);
    // Room for the bar's width plus one pixel is kept only when SetRange leaves the bar visible.
    m_PanelBarWidth = m_ScrollBar.m_Visible ? m_ScrollBar.m_Width + 1 : 0;
}

void frmSeatingPlan::HighlightTable(int index)
{
    // An index outside 0 to the table count highlights nothing after UpdateTableButtons, so
    // kNoTable leaves Rename and Delete as that call left them.
    UpdateTableButtons();
    if (index < 0 || index >= m_Plan.m_TableCount)
        return;
    m_Plan.m_Tables[index].m_Highlighted = true;
    m_ToolButtons.SetButtonDisabled("RenameTable", false);
    m_ToolButtons.SetButtonDisabled("DeleteTable", false);
}
