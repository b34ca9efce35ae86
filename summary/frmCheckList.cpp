// The check list's set-up, plan dates, loading and the list state kept
// across a reload.

#include "summary/frmCheckList.h"

#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CScreenArea.h"
#include "plan/checklist/CCheckListRows.h"

#include <utility>

namespace {

// LIST_TOP and LIST_BOTTOM are the window y limits that ScrollIntoView keeps a row within.
// LIST_PAGE sets both the visible scroll range and the scroll bar's track length.
constexpr const char* FORM_NAME = "CheckList";
constexpr int LIST_TOP = 78;
constexpr int LIST_BOTTOM = 536;
constexpr int LIST_PAGE = 457;
constexpr COLORREF TOOL_TIP_COLOUR = 0xC8FFFF;

// Value1 to Value3 of the named Settings rows as numbers; the last row
// read decides, and a failed read leaves the numbers as they were.
void ReadSettingNumbers(const char* name, int& value1, int& value2, int& value3)
{
    std::vector<CSettingRow> rows;
    CSettingsTable::Read(name, rows);
    for (const CSettingRow& row : rows) {
        value1 = row.m_Value1.ToInt();
        value2 = row.m_Value2.ToInt();
        value3 = row.m_Value3.ToInt();
    }
}

} // namespace

frmCheckList::frmCheckList(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_WheelScrollsList = true;
    m_UpToKey = "HOME";
    m_ScrollVisible = LIST_PAGE;
    // The list and client regions are made once per object, from m_ListRect and from the whole
    // screen area.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_ClientRegion.CreateRectRgn(0, 0, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT);
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmCheckList::~frmCheckList() = default;

BOOL frmCheckList::OnInitDialog()
{
    RecordHit(FORM_NAME);
    m_ScrollToSelection = false;
    GetHelpStage(FORM_NAME);
    // Plan dates are read before the plan length is counted, because CountPlanDays needs the start
    // date.
    ReadPlanDates();
    CountPlanToWeddingDate();

    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "CHECK LIST";
    m_CaptionDividers[0] = 53;
    m_CaptionDividers[1] = 155;
    m_CaptionDividers[2] = 302;
    m_CaptionDividerCount = 3;
    // Tool buttons are added only on the first init, so a window made again does not add them
    // twice.
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    // The tip colour is applied again after the base init, so it holds after the base has run.
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    m_ElementsCreated = true;

    m_ScrollBar.m_X = 486;
    m_ScrollBar.m_Y = 79;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = LIST_PAGE;
    // Items are loaded after the scroll bar is placed, because LoadItems ends with LayoutRows,
    // which clamps the offset and repaints.
    LoadItems();

    // Only Value1 of CheckListEntered is kept; the other two values go into one scratch variable.
    int unused = 0;
    ReadSettingNumbers("CheckListEntered", m_CheckListEntered, unused, unused);
    LoadSponsoredLinks("CHECKLIST", 518, 39, 507);
    return TRUE;
}

void frmCheckList::AddToolButtons()
{
    m_ToolButtons.AddButton("AddCheckListItem", 734, 733, 737, 60, 4, 31, 19, TOOL_TIP_COLOUR,
                            "Add a Check List Item", this, 0);
    m_ToolButtons.AddButton("Edit", 399, 397, 400, 97, 4, 24, 19, TOOL_TIP_COLOUR, "Edit", this, 0);
    m_ToolButtons.AddButton("Delete", 405, 403, 406, 123, 4, 26, 19, TOOL_TIP_COLOUR, "Delete This Check List Item",
                            this, 0);
    m_ToolButtons.AddButton("Print", 860, 861, 860, 309, 4, 22, 19, TOOL_TIP_COLOUR, "Print Check List", this, 0);
    m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 335, 4, 38, 19, TOOL_TIP_COLOUR,
                            "Print Check List To Text File", this, 0);
    AddHelpButton(0, 0);
}

void frmCheckList::OnTutorialDone() {}

void frmCheckList::OnNext(int) {}

void frmCheckList::ReadPlanDates()
{
    ReadSettingNumbers("WeddingPlanStartDate", m_PlanStartDay, m_PlanStartMonth, m_PlanStartYear);
    ReadSettingNumbers("WeddingDate", m_WeddingDay, m_WeddingMonth, m_WeddingYear);
    ReadSettingNumbers("ProvisionalWeddingDate", m_ProvisionalDay, m_ProvisionalMonth, m_ProvisionalYear);
}

// The plan runs to the wedding date, else to the provisional date; with
// neither its length stays as it is.
void frmCheckList::CountPlanToWeddingDate()
{
    if (m_WeddingDay != UNSET_DATE)
        CountPlanDays(m_WeddingDay, m_WeddingMonth, m_WeddingYear);
    else if (m_ProvisionalDay != UNSET_DATE)
        CountPlanDays(m_ProvisionalDay, m_ProvisionalMonth, m_ProvisionalYear);
}

void frmCheckList::CountPlanDays(int targetDay, int targetMonth, int targetYear)
{
    // A start date with any part unset is replaced by today's UTC date and kept in the members, so
    // later counts use that date too.
    if (m_PlanStartDay == UNSET_DATE || m_PlanStartMonth == UNSET_DATE || m_PlanStartYear == UNSET_DATE) {
        CDate today = CDateUtil::TodayUtc();
        m_PlanStartDay = today.day;
        m_PlanStartMonth = today.month;
        m_PlanStartYear = today.year;
    }
    m_PlanDays = CDateUtil::DaysUntil(CDate{m_PlanStartDay, m_PlanStartMonth, m_PlanStartYear},
                                      CDate{targetDay, targetMonth, targetYear});
}

bool frmCheckList::IsDateBefore(int refDay, int refMonth, int refYear, int day, int month, int year)
{
    // True when the second date is earlier than the reference date; equal dates give false.
    return CDateUtil::CompareDates(CDate{day, month, year}, CDate{refDay, refMonth, refYear}) < 0;
}

void frmCheckList::LoadItems()
{
    // The list is cleared first, so a filter outside 0 to 2 leaves it empty.
    m_Items.clear();
    if (m_Filter >= 0 && m_Filter <= 2) {
        CDate today = CDateUtil::TodayUtc();
        // A failed read keeps the tasks read so far.
        CCheckListRows::ForEach(g_MainConnection, static_cast<CCheckListRows::Filter>(m_Filter),
                                [&](CCheckListRow& row) {
                                    // Days left are counted from today's UTC date to the due date,
                                    // and the item's tip text is built from this number.
                                    const int daysLeft = CDateUtil::DaysUntil(
                                        today, CDate{row.m_DateDueDay, row.m_DateDueMonth, row.m_DateDueYear});
                                    CCheckListItem& item = m_Items.emplace_back();
                                    item.SetFields(row.m_ID, std::move(row.m_ItemName), std::move(row.m_Description),
                                                   row.m_DateDueYear, row.m_DateDueMonth, row.m_DateDueDay, daysLeft,
                                                   row.m_CompletedStatus, std::move(row.m_MyNotes),
                                                   row.m_Reminder[1], row.m_Reminder[2]);
                                    // Each tip points at this window through m_Owner.
                                    item.m_DaysLeftTip.m_Owner = this;
                                });
    }
    std::vector<int> ids;
    for (const CCheckListItem& item : m_Items)
        ids.push_back(item.m_ID);
    // Row states are kept only for ids still loaded, so selection and expansion survive a reload
    // for the tasks that remain.
    m_Rows.KeepOnly(ids);
    // A task the filter or the reload left out is no longer selected.
    SetEditButtons(SelectedIndex() >= 0);
    LayoutRows();
}

void frmCheckList::Refresh()
{
    // A refresh moves help stage 2 on to 3; other stages stay as they are.
    if (m_HelpStage == 2)
        m_HelpStage = 3;
    LoadItems();
    // The post-load flag is raised after loading and before the second layout, so the repaint that
    // layout requests sees it set.
    m_PostLoadPending = true;
    LayoutRows();
}

void frmCheckList::LayoutRows()
{
    // The total is the last row's bottom less LIST_TOP, since m_BottomY is stored plus 78; a last
    // bottom of 600 gives 522. The offset is clamped to the new total before the repaint.
    m_ScrollTotal = m_Items.empty() ? 0 : m_Items.back().m_BottomY - LIST_TOP;
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmCheckList::ScrollIntoView(int index)
{
    // Out-of-range indexes, including -1 for no selection, do nothing.
    if (index < 0 || index >= ItemCount())
        return;
    const CCheckListItem& item = m_Items[static_cast<size_t>(index)];
    // The row's top is its last painted window y, and its bottom is the stored bottom less the
    // scroll offset. When ScrollToShow moves the list, the visible range is shown again.
    if (ScrollToShow(item.m_PositionY, item.m_BottomY - m_ScrollOffset, LIST_TOP, LIST_BOTTOM))
        ShowScrollRange();
    Invalidate(FALSE);
}

LRESULT frmCheckList::OnNcHitTest(CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    // The filter button is the 17-pixel square at 315,5 in client coordinates, and the screen
    // repaints only when its hover state changes.
    m_FilterHover = PointInRect(client.x, client.y, 315, 5, 17, 17);
    if (m_FilterHover != m_FilterHoverShown) {
        m_FilterHoverShown = m_FilterHover;
        Invalidate(FALSE);
    }
    // Over the filter button, the dialog's default hit test is used instead of the base's.
    if (m_FilterHover)
        return CDialog::OnNcHitTest(point);
    return frmBase::OnNcHitTest(point);
}

void frmCheckList::OnDestroy()
{
    // The items' tips point at this window through m_Owner, so they are cleared before the base
    // tears the window down.
    m_Items.clear();
    frmBase::OnDestroy();
}
