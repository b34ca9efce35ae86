// The budget screen's construction, set-up, view mode and row layout.

#include "budget/frmBudget.h"

#include "plan/budget/CBudgetSettings.h"
#include "budget/CBudgetTrace.h"
#include "framework/CScreenArea.h"
#include "data/UsageCounters.h"

#include <limits>

const char* const frmBudget::SAVE_FAILED = "Your change to the budget could not be saved.";

namespace {

// The list's rectangle in screen coordinates; UpdateListArea later moves its bottom up to leave
// room for the footer.
constexpr int LIST_LEFT = 19;
constexpr int LIST_TOP = 84;
constexpr int LIST_RIGHT = 503;
constexpr int LIST_BOTTOM = 535;
constexpr int SCREEN_WIDTH = 780;
constexpr int SCREEN_HEIGHT = 560;

// These are the heights LayoutRows adds up. For example, an expanded category with two costs takes
// 28 + 2*17 + 22 = 84 pixels, then the 3-pixel gap.
constexpr int CATEGORY_ROW = 24;    // a collapsed or empty category
constexpr int CATEGORY_HEADER = 28; // an expanded category's own row
constexpr int COST_ROW = 17;
constexpr int AFTER_LAST_COST = 22;
constexpr int CATEGORY_GAP = 3;

constexpr COLORREF PRINT_TO_FILE_TIP = 0xC8FFFF;

} // namespace

frmBudget::frmBudget(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_WheelScrollsList = true;
    m_UpToKey = "HOME";
    AddToolCommands();
}

BOOL frmBudget::OnInitDialog()
{
    // Create mode truncates log.txt, so each set-up starts a fresh trace, and the numbered points
    // it writes show how far set-up got.
    CBudgetTrace trace(CBudgetTrace::EMode::Create);
    trace.Point(1);
    RecordHit("Budget");
    GetHelpStage("Budget");
    m_ColumnKeys[0].Empty();
    m_ColumnKeys[1].Empty();
    // Set-up starts in the costs-only view; PositionWindow then applies the stored view mode.
    m_ColumnKeys[2] = "COSTS";
    m_ViewMode = BUDGET_VIEW_COSTS;
    trace.Point(2);
    m_IntroPending = true;
    m_TypeAhead.Clear();
    m_ShowPayers = false;
    m_HighestOrderOf = 0;
    m_FormName = CString('\x03');
    m_ScrollVisible = 440;
    m_CategoryCount = 0;
    trace.Point(3);
    m_Categories.clear();
    m_Categories.reserve(10);
    trace.Point(4);
    m_ListRect = CRect(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM);
    // The region is created once here; UpdateListArea deletes and recreates it whenever the list
    // rectangle changes.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_ScreenRegion.CreateRectRgn(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP_ALT;
    trace.Point(5);
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_WIDTH, SCREEN_HEIGHT, FALSE);
    // The x positions of the caption dividers, copied into m_CaptionDividers in this order.
    const int dividers[] = {53, 86, 205, 275, 340, 375, 474};
    m_CaptionDividerCount = 0;
    for (int x : dividers)
        m_CaptionDividers[m_CaptionDividerCount++] = x;
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "BUDGET";
    trace.Point(6);
    AddToolButtons();
    AddHelpButton(0, 0);
    trace.Point(7);
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    trace.Point(8);
    SetInitialButtonStates();
    m_ScrollBar.m_X = 485;
    m_ScrollBar.m_Y = LIST_TOP;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = 449;
    ReadSettings();
    trace.Point(9);
    LoadSponsoredLinks("BUDGET", 518, 39, 507);
    trace.Point(10);
    return TRUE;
}

void frmBudget::AddToolButtons()
{
    CToolButtonBar& bar = m_ToolButtons;
    bar.AddButton("ResetBudget", 1006, 1005, 1006, 61, 4, 23, 18, TIP_COLOUR, "Clear/re-initialize budget", this, 0);
    bar.AddButton("AddCategory", 384, 382, 383, 295, 293, 291, 92, 4, 23, 19, TIP_COLOUR, "Add category", this, 0);
    bar.AddButton("AddCost", 409, 412, 410, 436, 411, 408, 118, 4, 27, 19, TIP_COLOUR, "Add budget item", this, 0);
    bar.AddButton("Edit", 399, 397, 400, 149, 4, 24, 19, TIP_COLOUR, "Edit selected item", this, 0);
    bar.AddButton("Delete", 405, 403, 406, 175, 4, 26, 19, TIP_COLOUR, "Delete selected item", this, 0);
    bar.AddButton("ExpandAll", 388, 389, 390, 250, 253, 256, 213, 4, 26, 19, TIP_COLOUR, "Expand All", this, 0);
    bar.AddButton("CollapseAll", 346, 392, 390, 250, 253, 256, 243, 4, 26, 19, TIP_COLOUR, "Collapse All", this, 0);
    bar.AddButton("MoveUp", 445, 443, 441, 446, 444, 442, 283, 4, 25, 19, TIP_COLOUR, "Move Category Up", this, 0);
    bar.AddButton("MoveDown", 451, 449, 452, 447, 450, 448, 310, 4, 23, 19, TIP_COLOUR, "Move Category Down", this,
                  0);
    bar.AddButton("PayersOn", 464, 461, 464, 459, 463, 464, 347, 2, 21, 21, TIP_COLOUR, "Show Payers", this, 0);
    bar.AddButton("PayersOff", 460, 462, 460, 459, 463, 464, 347, 2, 21, 21, TIP_COLOUR, "Hide Payers", this, 0);
    bar.AddButton("AddNote", 471, 469, 472, 467, 470, 468, 383, 4, 29, 19, TIP_COLOUR, "Add Note", this, 0);
    bar.AddButton("EditNote", 483, 481, 484, 479, 482, 480, 414, 4, 27, 19, TIP_COLOUR, "Edit Note", this, 0);
    bar.AddButton("DeleteNote", 477, 475, 478, 473, 476, 474, 444, 4, 24, 19, TIP_COLOUR, "Delete Note", this, 0);
    // The branded edition is never chosen here, so its print icons are not.
    bar.AddButton("Print", 860, 861, 860, 485, 4, 22, 19, TIP_COLOUR, "Print Budget", this, 0);
    bar.AddButton("PrintToFile", 898, 897, 898, 511, 4, 38, 19, PRINT_TO_FILE_TIP, "Print Budget To Text File", this,
                  0);
}

void frmBudget::SetInitialButtonStates()
{
    // Only one button of the payer pair is visible at a time, and since payers start hidden, "Show
    // Payers" is the one shown.
    m_ToolButtons.FindButton("PayersOff")->Hide();
    for (const char* key : {"ExpandAll", "CollapseAll", "AddCategory"})
        m_ToolButtons.FindButton(key)->SetDisabled(false);
    // The buttons that act on a selected row start greyed, because nothing is selected yet.
    for (const char* key : {"AddCost", "Edit", "Delete", "MoveUp", "MoveDown", "AddNote", "DeleteNote", "EditNote"})
        m_ToolButtons.FindButton(key)->SetDisabled(true);
}

// A missing row leaves no overall budget and an introduction still to come.
void frmBudget::ReadSettings()
{
    std::int64_t value = 0;
    m_OverallBudget = CBudgetSettings::ReadWhole("OverallBudget", value) ? value : 0;
    m_BudgetScreenEntered = BUDGET_NOT_ENTERED;
    if (CBudgetSettings::ReadWhole("BudgetScreenEntered", value)) {
        constexpr std::int64_t LOW = std::numeric_limits<int>::min();
        constexpr std::int64_t HIGH = std::numeric_limits<int>::max();
        // The stored number is clamped into int's range before it is narrowed, so 5000000000
        // becomes 2147483647 rather than wrapping.
        m_BudgetScreenEntered = static_cast<int>(value < LOW ? LOW : value > HIGH ? HIGH : value);
    }
}

void frmBudget::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    // Only a stored "1" selects the four-column view, and an empty result, "9999" or any other
    // text falls back to costs only. Because ReadViewMode gives "1" when its read fails, a failed
    // read shows all four columns.
    if (CBudgetSettings::ReadViewMode() == "1") {
        m_ColumnKeys[0] = "BUDGET";
        m_ColumnKeys[1] = "COSTS";
        m_ColumnKeys[2] = "PAID";
        m_ColumnKeys[3] = "DIFFERENCE";
        m_ViewMode = BUDGET_VIEW_ALL;
    } else {
        m_ColumnKeys[0].Empty();
        m_ColumnKeys[1].Empty();
        m_ColumnKeys[2] = "COSTS";
        m_ViewMode = BUDGET_VIEW_COSTS;
    }
    // This runs on every showing, so the list area and row positions are rebuilt after the mode is
    // read.
    UpdateListArea();
}

void frmBudget::UpdateListArea()
{
    m_FooterHeight = 48;
    // With the 48-pixel footer, 535 - 48 - 10 - 84 = 393 pixels are visible, and that also becomes
    // the scroll bar's track length.
    m_ScrollVisible = LIST_BOTTOM - m_FooterHeight - 10 - LIST_TOP;
    m_ScrollBar.m_TrackLength = m_ScrollVisible;
    m_ListRect = CRect(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_TOP + m_ScrollVisible);
    // In MFC the old region must be freed before CreateRectRgnIndirect can attach a new one to the
    // same object.
    m_ListRegion.DeleteObject();
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    LayoutRows();
}

void frmBudget::LayoutRows()
{
    // Heights build up in list space from 0, and each stored position is moved into screen space
    // by adding the list top and subtracting the scroll offset.
    const int top = m_ListRect.top;
    int y = 0;
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        category.m_PositionY = y + top - m_ScrollOffset;
        // A collapsed category, or one with no costs, takes only the 24-pixel row, and its costs
        // get no new positions.
        if (category.m_CostCount == 0 || !category.m_Expanded) {
            y += CATEGORY_ROW;
        } else {
            y += CATEGORY_HEADER;
            for (int i = 0; i < category.m_CostCount; ++i) {
                CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
                cost.m_PositionY = y + top - m_ScrollOffset;
                y += COST_ROW;
                // Each bottom sits 3 pixels above the point where the next row begins, leaving a
                // gap between rows.
                cost.m_BottomY = y + top - m_ScrollOffset - 3;
            }
            y += AFTER_LAST_COST;
        }
        category.m_BottomY = y + top - m_ScrollOffset - 3;
        y += CATEGORY_GAP;
    }
    // The total height less 2; for example, one collapsed category gives 24 + 3 - 2 = 25.
    // ClampScrollOffset then runs against this new total.
    m_ScrollTotal = y - 2;
    ClampScrollOffset();
    // Before the window exists there is nothing to repaint, so the layout can also run during
    // set-up.
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void frmBudget::OnTutorialDone()
{
    m_TutorialChildOpen = false;
}

void frmBudget::OnAccept()
{
    frmBase::OnAccept();
}

// The value is ignored, and this screen does nothing on Next.
void frmBudget::OnNext(int)
{
}
