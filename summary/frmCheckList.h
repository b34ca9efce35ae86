#pragma once
// The check list: the plan's dated tasks in due order, each with a timeline
// bar of the time left before it is due, a completion box and, expanded,
// its description. The first visit asks for the wedding date and offers the
// default tasks spread over the planning period.

#include "framework/CListHitInfo.h"
#include "framework/CRowStates.h"
#include "framework/CToolCommands.h"
#include "framework/CTypeAhead.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "summary/CCheckListItem.h"

#include <vector>

constexpr int UNSET_DATE = 9999;

// What the check list's hit test finds under the pointer.
constexpr int HIT_NOTHING = 0;
constexpr int HIT_EXPAND_BOX = 3;
constexpr int HIT_ROW = 8;
constexpr int HIT_COMPLETION_BOX = 10;

class frmHyperHelp;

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
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;

    // --- pointer, selection and commands
    // Records in m_HitInfo what lies under the point, by the positions the
    // last paint stored; shows the "Expand" or "Contract" tip over a marker.
    void HitTest(CPoint point);
    void DeselectAll();
    void SelectItem(int index);
    void SelectNext();
    void SelectPrevious();
    void ExpandItem(int index);
    int SelectedIndex() const;
    int IndexOfID(int id) const;
    void AddItem();
    void EditSelected();
    void DeleteSelected();
    void ToggleExpanded(int index);
    void ToggleCompleted(int index);
    void OpenHelp();

    // --- paper and text file
    void PrintList();
    void PrintListToFile();
    // "Name (12 days left to complete this task)".
    static CString HeadingLine(const CCheckListItem& item);

    // --- plan dates and loading
    // The plan's length in days from its start to the target; an unset
    // start becomes today (UTC) for the life of the screen.
    void CountPlanDays(int targetDay, int targetMonth, int targetYear);
    // The second date lies strictly before the reference date.
    static bool IsDateBefore(int refDay, int refMonth, int refYear, int day, int month, int year);
    // Reads the tasks of the filter; each keeps its selection and expansion
    // (by id) wherever it now stands, and the state of a task gone goes.
    void LoadItems();
    // A reload that then lays the rows out and runs the post-load steps.
    void Refresh();

    // --- the list's geometry, from the positions the last paint stored
    void LayoutRows();
    void ScrollIntoView(int index);
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    int ScrollAllowance() const { return m_ScrollBar.m_Visible ? m_ScrollBar.m_Width : 0; }

    // "3 items, 2 complete (66%)" over the loaded tasks.
    CString CountsText() const;
    // Pixels of the 293-pixel timeline bar that show the time left.
    static int TimelineLength(int daysLeft, int planDays);
    // " 5 May 2008"; a month outside 1 to 12 gives no name.
    static CString DueDateText(int day, int month, int year);

    std::vector<CCheckListItem> m_Items;
    CRowStates m_Rows; // the tasks' selection and expansion, by id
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
    CTypeAhead m_TypeAhead;
    frmHyperHelp* m_HelpWindow = nullptr; // the last one opened; it frees itself when closed
    int m_ExpandTipItem = -1;             // the row whose expand marker the element tip is for
    bool m_FilterHover = false;
    bool m_FilterHoverShown = false;
    bool m_FilterPressed = false;
    bool m_PostLoadPending = true;
    bool m_InPostLoad = false;
    bool m_ExpandChanged = false;
    bool m_ScrollToSelection = false;

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    void AddToolButtons();
    void ReadPlanDates();
    void CountPlanToWeddingDate();
    void PaintRow(CDC* dc, CCheckListItem& item, int& listOffset, int w);
    void RunDeferredSteps();
    void RunFirstEntry();
    void SetEditButtons(bool enabled);
    void TypeAhead(const CString& typed);
};
