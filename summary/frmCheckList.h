#pragma once
// The check list: the plan's dated tasks in due order, each with a timeline
// bar of the time left before it is due, a completion box and, expanded,
// its description. The first visit asks for the wedding date and offers the
// default tasks spread over the planning period.

#include "framework/CListHitInfo.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "summary/CCheckListItem.h"

#include <vector>

constexpr int UNSET_DATE = 9999;
constexpr int NO_SAVED_SELECTION = 9999;
constexpr UINT_PTR IDT_TYPEAHEAD = 11;

class frmCheckList : public frmBase {
public:
    explicit frmCheckList(CWnd* parent = nullptr);
    ~frmCheckList() override;

    BOOL OnInitDialog() override;
    void OnTutorialDone() override;
    void OnNext(int value) override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnPaintOverlay(CDC* dc) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnDestroy() override;

    // --- plan dates and loading
    // The plan's length in days from its start to the target; an unset
    // start becomes today (UTC) for the life of the screen.
    void CountPlanDays(int targetDay, int targetMonth, int targetYear);
    // The second date lies strictly before the reference date.
    static bool IsDateBefore(int refDay, int refMonth, int refYear, int day, int month, int year);
    void LoadItems();
    // A reload that keeps the expanded rows and the selection by position.
    void Refresh();
    // The due date of a day offset on the plan's 365-day scale.
    void GetDueDateForOffset(int offset, int& day, int& month, int& year) const;
    // Inserts the default tasks; false at the first refused insert (the
    // caller's transaction then undoes them all).
    bool CreateDefaultItems();

    // --- the list's geometry, from the positions the last paint stored
    void LayoutRows();
    void ScrollIntoView(int index);
    void SaveListState();
    void RestoreListState();
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    int ScrollAllowance() const { return m_ScrollBar.m_Visible ? m_ScrollBar.m_Width : 0; }

    // Pixels of the 293-pixel timeline bar that show the time left.
    static int TimelineLength(int daysLeft, int planDays);
    // " 5 May 2008"; a month outside 1 to 12 gives no name.
    static CString DueDateText(int day, int month, int year);

    std::vector<CCheckListItem> m_Items;
    int m_Filter = 0; // 0 all, 1 completed, 2 open
    int m_PlanStartDay = UNSET_DATE;
    int m_PlanStartMonth = UNSET_DATE;
    int m_PlanStartYear = UNSET_DATE;
    int m_WeddingDay = UNSET_DATE;
    int m_WeddingMonth = UNSET_DATE;
    int m_WeddingYear = UNSET_DATE;
    int m_ProvisionalDay = UNSET_DATE;
    int m_ProvisionalMonth = UNSET_DATE;
    int m_ProvisionalYear = UNSET_DATE;
    int m_PlanDays = 0;
    int m_CheckListEntered = 0;
    CRect m_ListRect{19, 78, 507, 536};
    CRgn m_ListRegion;
    CRgn m_ClientRegion;
    CListHitInfo m_HitInfo;
    CString m_TypeAhead;
    std::vector<unsigned> m_SavedExpanded;
    int m_SavedSelected = NO_SAVED_SELECTION;
    bool m_FilterHover = false;
    bool m_FilterHoverShown = false;
    bool m_FilterPressed = false;
    bool m_PostLoadPending = true;
    bool m_InPostLoad = false;
    bool m_ExpandChanged = false;
    bool m_ScrollToSelection = false;

private:
    void AddToolButtons();
    void ReadPlanDates();
    void CountPlanToWeddingDate();
    void PaintRow(CDC* dc, CCheckListItem& item, int& listOffset, int w);
    void RunDeferredSteps();
    void RunFirstEntry();
    bool StoreDefaultItems();
};
