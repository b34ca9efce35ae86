// The check list's paint: filter strip, counts line, one row per task with
// its timeline bar, then, after the window has its picture, the tutorial
// boxes, the first visit's questions and the tutorial offer.

#include "summary/frmCheckList.h"

#include "data/DatabaseRoutines.h"
#include "plan/checklist/CCheckListDefaultFill.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/ListText.h"
#include "platform/db/CDbConnection.h"
#include "summary/frmCheckListIntro.h"

namespace {

constexpr const char* FORM_NAME = "CheckList";
constexpr UINT FILTER_STRIP = 743;
constexpr UINT BAR_EMPTY = 847;
constexpr UINT BAR_FILLED = 855;
constexpr UINT BOX_OPEN = 846;
constexpr UINT BOX_DONE = 856;
constexpr UINT MARKER_MASK = 283;
constexpr UINT MARKER_PLUS = 370;
constexpr UINT MARKER_MINUS = 715;
constexpr int BAR_WIDTH = 293;
constexpr int LIST_PAGE = 457;

const char TUTORIAL_BOX_1[] = "To begin building your check list, click the 'Add Check List Item' icon on the toolbar "
                              "at the top of the screen.\r\n\r\n[Close this help box first]";
const char TUTORIAL_BOX_2[] =
    "Note that your checklist item has appeared with a cross in the top right side. When you have completed an "
    "item, click the cross once to 'check' the item.\r\n\r\nThe progress bar to the left of the cross tells you how "
    "long you have left before the item is due. You can hover the mouse over the bar to numerically display the days "
    "to go.\r\n\r\nThis concludes the check list tutorial. Click the yellow 'Help' icon at the top of the screen for "
    "more information about your Orvanta check list.";
const char DEFAULTS_NOT_SAVED[] =
    "The default check list could not be saved. Orvanta will offer it again the next time you open the check list.";

} // namespace

int frmCheckList::TimelineLength(int daysLeft, int planDays)
{
    if (planDays == 0)
        return daysLeft > 0 ? BAR_WIDTH : 0;
    float f = static_cast<float>(daysLeft) / static_cast<float>(planDays);
    if (f > 1)
        f = 1;
    int length = static_cast<int>(BAR_WIDTH * static_cast<double>(f));
    if (length < 3 && daysLeft > 0)
        length = 3;
    return length;
}

CString frmCheckList::DueDateText(int day, int month, int year)
{
    return CString::Formatted(" %i %s %i", day, MonthName(month), year);
}

CString frmCheckList::CountsText() const
{
    int completed = 0;
    for (const CCheckListItem& item : m_Items)
        completed += item.m_Completed ? 1 : 0;
    int percent = completed > 0 ? completed * 100 / ItemCount() : 0;
    return CString::Formatted("%i items, %i complete (%i%%)", ItemCount(), completed, percent);
}

void frmCheckList::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, FILTER_STRIP, 208, 5, 124, 17, 124 * m_Filter, 0);
    if (m_FilterPressed)
        DrawBitmap(dc, FILTER_STRIP, 315, 5, 17, 17, 372, 0);
    else if (m_FilterHoverShown)
        DrawBitmap(dc, FILTER_STRIP, 315, 5, 17, 17, 389, 0);

    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    DrawTextIn(dc, &g_FontTahoma85Bold, CountsText(), CRect(229, 52, 494, 65), DT_RIGHT | DT_SINGLELINE);

    int w = ScrollAllowance();
    int listOffset = -3;
    dc->SelectClipRgn(&m_ListRegion);
    for (CCheckListItem& item : m_Items)
        PaintRow(dc, item, listOffset, w);
    if (!m_Items.empty() && m_Items.back().m_BottomY - 78 != m_ScrollTotal)
        LayoutRows();
    dc->SelectClipRgn(&m_ClientRegion);
}

// Every paint lays every row out, so the layout follows expansion and the
// scroll bar at once; the text heights are measured again only when the
// width changes, and only the rows in the list's view are drawn.
void frmCheckList::PaintRow(CDC* dc, CCheckListItem& item, int& listOffset, int w)
{
    const int s = m_ScrollOffset;
    const int top = listOffset + 82 - s;
    const int textWidth = 437 - w;
    if (item.m_MeasuredWidth != textWidth) {
        item.m_MeasuredWidth = textWidth;
        item.m_DescriptionTextHeight =
            item.m_Description.IsEmpty() ? 0 : TextHeight(dc, &g_FontTahoma85, item.m_Description, textWidth);
        item.m_NameTextHeight = TextHeight(dc, &g_FontArial9Bold, item.m_ItemName, textWidth);
    }
    int d = item.m_Description.IsEmpty() ? 0 : item.m_DescriptionTextHeight + 4;
    int n = item.m_NameTextHeight + 4;
    int h = m_Rows.IsExpanded(item.m_ID) ? d + n + 44 : n + 42;
    item.m_PositionY = top - 1;
    item.m_DescriptionHeight = d;
    listOffset += h + 2;
    item.m_BottomY = listOffset + 78;
    // A row wholly outside the list's clip draws nothing (its pen and marker
    // reach a pixel or two past the row).
    if (top + h + 2 < m_ListRect.top || top - 2 >= m_ListRect.bottom)
        return;
    const int rowOffset = listOffset - h - 2;

    DrawSkinStrip4(dc, 36, top, 467 - w, h);
    if (!item.m_Completed) {
        DrawBitmap(dc, BAR_EMPTY, 182 - w, top + 7, BAR_WIDTH, 15, 0, 0);
        int length = TimelineLength(item.m_DaysLeft, m_PlanDays);
        if (length > 0)
            DrawBitmap(dc, BAR_FILLED, 182 - w, top + 7, length, 15, 0, 0);
        DrawBitmap(dc, BOX_OPEN, 475 - w, top + 5, 23, 19, 0, 0);
    } else {
        DrawBitmap(dc, BOX_DONE, 479 - w, top + 5, 19, 19, 0, 0);
    }
    if (m_Rows.IsSelected(item.m_ID)) {
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(35, top + 1);
        dc->LineTo(503 - w, top + 1);
        dc->LineTo(503 - w, top + h);
        dc->LineTo(35, top + h);
        dc->LineTo(35, top);
        dc->SelectObject(old);
    }
    dc->SetTextColor(RGB(255, 255, 255));
    DrawTextIn(dc, &g_FontArial9Bold, DueDateText(item.m_DueDay, item.m_DueMonth, item.m_DueYear),
               CRect(41, top + 7, 532, top + 42), DT_LEFT | DT_TOP | DT_SINGLELINE);
    DrawBitmap(dc, MARKER_MASK, 20, top + 7, 14, 14, 0, 0, SRCAND);
    DrawBitmap(dc, m_Rows.IsExpanded(item.m_ID) ? MARKER_MINUS : MARKER_PLUS, 20, top + 7, 14, 14, 0, 0, SRCPAINT);

    dc->SetTextColor(RGB(0, 0, 0));
    if (!m_Rows.IsExpanded(item.m_ID)) {
        DrawSkinStrip1(dc, 43, top + 28, 454 - w, n + 6);
        DrawTextIn(dc, &g_FontArial9Bold, item.m_ItemName, CRect(51, top + 32, 488 - w, top + 64 + n), DT_WORDBREAK);
    } else if (rowOffset < s + LIST_PAGE) {
        DrawSkinStrip1(dc, 43, top + 28, 454 - w, d + n + 6);
        DrawTextIn(dc, &g_FontArial9Bold, item.m_ItemName, CRect(51, top + 32, 488 - w, top + 45 + n), DT_WORDBREAK);
        DrawTextIn(dc, &g_FontTahoma85, item.m_Description, CRect(51, top + 32 + n, 488 - w, top + 61 + d + n),
                   DT_WORDBREAK);
    }
}

// The days-left tips lie over everything else.
void frmCheckList::OnPaintOverlay(CDC* dc)
{
    for (CCheckListItem& item : m_Items)
        if (item.m_DaysLeftTip.m_Shown)
            item.m_DaysLeftTip.Paint(dc);
}

void frmCheckList::OnPaint()
{
    bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (painting)
        RunDeferredSteps();
}

// Each step changes its state before its popup is queued, so a paint while
// a popup is open repeats none of them.
void frmCheckList::RunDeferredSteps()
{
    if (m_HelpStage == 1) {
        m_HelpStage = 2;
        RunAfterPaint([this] { ShowHelpStage(TUTORIAL_BOX_1, 300, 200, 2, FORM_NAME, "Close", 175, -110); });
    }
    if (m_HelpStage == 3) {
        m_HelpStage = 4;
        RunAfterPaint([this] { ShowHelpStage(TUTORIAL_BOX_2, 410, 300, 4, FORM_NAME, "Close", 175, -110); });
    }
    if (m_ExpandChanged) {
        m_ExpandChanged = false;
        LayoutRows();
    }
    if (m_PostLoadPending) {
        m_PostLoadPending = false;
        if (m_CheckListEntered == UNSET_DATE) {
            m_CheckListEntered = 1;
            m_InPostLoad = true;
            RunAfterPaint([this] { RunFirstEntry(); });
        }
    }
    if (!m_InPostLoad)
        OfferTutorial(FORM_NAME);
    if (m_ScrollToSelection) {
        m_ScrollToSelection = false;
        for (int i = 0; i < ItemCount(); ++i)
            if (m_Rows.IsSelected(m_Items[static_cast<size_t>(i)].m_ID))
                ScrollIntoView(i);
        Invalidate(FALSE);
    }
}

// The first visit: the wedding date, then the default tasks when the user
// keeps "Yes (Recommended)". The tasks and the mark that the visit is done
// are stored together, so a failure leaves the next visit asking again.
void frmCheckList::RunFirstEntry()
{
    frmCheckListIntro intro(nullptr);
    bool addDefaults = intro.DoModal() == IDOK && intro.m_AddDefaultItems;
    if (addDefaults) {
        ReadPlanDates();
        CountPlanToWeddingDate();
        if (!CCheckListDefaultFill::Fill(CDate{m_PlanStartDay, m_PlanStartMonth, m_PlanStartYear}, m_PlanDays))
            ShowNotice(this, DEFAULTS_NOT_SAVED);
        LoadItems();
    } else {
        CCheckListDefaultFill::MarkEntered();
    }
    m_InPostLoad = false;
    Invalidate(FALSE);
}
