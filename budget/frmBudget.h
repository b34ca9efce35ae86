#pragma once
// The budget screen ("COSTS"): one sheet of cost categories, each with its
// costs, their budgeted, actual and paid amounts, payers and notes, the
// category totals and the spending summary.

#include "budget/CCostCategoryRow.h"
#include "framework/CToolCommands.h"
#include "framework/CTypeAhead.h"
#include "framework/frmBase.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// What the last hit test found under the pointer.
enum EBudgetHit {
    BUDGET_HIT_NOTHING = 0,
    BUDGET_HIT_EXPANDBOX = 4,
    BUDGET_HIT_CATEGORY = 8,
    BUDGET_HIT_COST = 9,
    BUDGET_HIT_PAIDCELL = 15,
    BUDGET_HIT_COSTCELL = 16,
    BUDGET_HIT_BUDGETCELL = 17,
};

constexpr int BUDGET_VIEW_ALL = 1;   // four value columns
constexpr int BUDGET_VIEW_COSTS = 2; // the COSTS column only
constexpr int BUDGET_NOT_ENTERED = 9999;

class frmBudget : public frmBase {
public:
    explicit frmBudget(CWnd* parent = nullptr);

    // --- set-up and layout
    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void UpdateListArea();
    void LayoutRows();

    // --- loading and totals
    // Reads the sheet afresh, nothing selected: the row buttons are greyed.
    void ReloadBudget();
    void LoadCosts(CCostCategoryRow& category, const CString& name, int orderOf);
    void RefreshPayerNames();
    CString GetPayerText(const CCostRow& cost) const { return cost.m_PayerName; }
    // Sums every budget into m_OverallBudget and stores it; false when the
    // store failed.
    bool RecalculateOverallBudget();
    // What the sheet's costs add up to.
    std::int64_t SumOfBudgets() const;
    static int RoundHalfDown(double x);

    // --- the two generators of the default budget
    void GeneratePresetBudget(int total);
    void GenerateEmptyBudget();

    // --- the form's operations
    void OnTutorialDone() override;
    void OnAccept() override;
    void OnNext(int value) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;

    // --- painting
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    // Each category's four totals, from its costs.
    void RecomputeTotals();
    // The spending summary: spent T against the budgets B of the costs
    // that have an actual cost, and what is left of the overall budget.
    void SpendingTotals(std::int64_t& spent, std::int64_t& budgeted) const;
    static CString SummaryText(std::int64_t overall, std::int64_t spent, std::int64_t budgeted);
    void DrawPayerTag(CDC* dc, const CRect& rect, const CString& text);
    // A cost's figure under a column key ("BUDGET", "COSTS", "PAID",
    // "DIFFERENCE"), truncated toward zero; a difference above 0 has its +.
    static CString CostValue(const CCostRow& cost, const CString& key);

    // --- input
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void HitTestRows(CPoint point);

    // --- selection and scrolling
    void SelectCategory(int category);
    void SelectCost(int category, int cost);
    void ExpandAndSelectCategory(int category);
    void SelectNext();
    void SelectPrevious();
    void ClearSelection();
    void ClearHover();
    void DeselectCategories();
    void DeselectCosts();
    void ScrollCategoryIntoView(int category);
    void ScrollCostIntoView(int category, int cost);

    // --- the first visit: the introduction's answers, then the help notice
    void RunIntroduction();
    void ApplyIntroduction(int result, bool createItems, bool estimateValues, int total);

    // --- row changes after a popup has written its row
    void OnCategoryAdded(const CString& name);
    // The id is the one the popup's own insert gave the row.
    void OnCostAdded(int category, const CString& name, const CString& payerName, int payerId, int budget,
                     int actualCost, int amountPaid, int costId);
    void OnCategoryEdited(const CString& oldName, const CString& newName);
    void OnCostEdited(const CString& categoryName, int costId, const CString& name, const CString& payerName,
                      int payerId, int actualCost, int amountPaid, int budget);
    void EditSelected();
    void DeleteSelected();
    void DeleteCategory(int category);
    void DeleteCost(int category, int cost);
    void MoveCategoryUp(int category);
    void MoveCategoryDown(int category);
    // Every shown category's OrderOf becomes its place; stored says whether
    // the plan took the change (false reloads and tells).
    bool NumberCategories(bool stored);
    void FindSelection();

    // --- commands of the tool bar
    void OpenHelp();
    void AddCostToCategory(int category);
    void AddCategory();
    void AddNote();
    void EditNote();
    void DeleteNote();
    // True when the user confirmed and the budget was cleared.
    bool ResetBudget();
    void EditValue(int kind, int category, int cost);
    void PrintBudget();
    void PrintBudgetToFile();

    // What the sheet does after a change of the plan: one that failed (and
    // was rolled back whole) reloads the sheet to show what is stored and
    // says so in the one notice. Returns stored.
    bool AfterChange(bool stored);
    // The overall budget the sheet's costs add up to, stored as a change.
    bool StoreOverallBudget();

    // The text every failed budget write shows.
    static const char* const SAVE_FAILED;

    // --- members
    CString m_ColumnKeys[4];
    int m_ViewMode = BUDGET_VIEW_COSTS;
    std::int64_t m_OverallBudget = 0;
    int m_BudgetScreenEntered = BUDGET_NOT_ENTERED;
    bool m_ShowPayers = false;
    int m_HighestOrderOf = 0;
    CTypeAhead m_TypeAhead;
    int m_FooterHeight = 48;
    CRect m_ListRect;
    int m_HitKind = BUDGET_HIT_NOTHING;
    CString m_HitCategoryName;
    int m_HitCategory = -1;
    int m_HitCostID = -1;
    int m_HitCost = -1;
    int m_SelectedCategoryIndex = -1;
    int m_SelectedCostIndex = -1;
    int m_SelectionKind = 0;
    std::vector<CCostCategoryRow> m_Categories;
    int m_CategoryCount = 0;
    CRgn m_ListRegion;
    CRgn m_ScreenRegion;
    bool m_IntroPending = true;
    int m_TipCategory = -1; // the category whose expand-box tip is armed
    bool m_TutorialChildOpen = false;
    class frmHyperHelp* m_HelpWindow = nullptr; // the last one opened; it frees itself

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    // Sets the hover flag of the kind on the hit cost.
    void MarkHitCost();
    // The first selected category in sheet order, or -1.
    int SelectedCategory() const;
    // The note buttons after a stored or deleted note.
    void SetNoteButtons(bool hasNote);
    // Greys the buttons that act on a selected row, while none is.
    void GreyRowButtons();
    // The first-use step, queued right after the paint that found it due.
    void QueueFirstUse();
    void LoadCostsInto(CCostCategoryRow& category, const CString& name, int orderOf, class CBudgetTrace& trace);
    // The category's rows from its costs as read, in their order, with
    // their sums.
    void FillCosts(CCostCategoryRow& category, const CString& name, int orderOf, const std::vector<CCostRow>& costs,
                   class CBudgetTrace& trace);
    void ReadSettings();
    void SetInitialButtonStates();
    void AddToolButtons();
    // Runs the generator's statements, the reload and the stored total as
    // one change; on failure everything is rolled back and reloaded.
    void WriteDefaultBudget(int total, bool estimate);
};
