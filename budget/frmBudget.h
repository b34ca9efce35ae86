#pragma once
// The budget screen ("COSTS"): one sheet of cost categories, each with its
// costs, their budgeted, actual and paid amounts, payers and notes, the
// category totals and the spending summary.

#include "budget/CCostCategoryRow.h"
#include "framework/frmBase.h"

#include <cstdint>
#include <vector>

// What the last hit test found under the pointer.
enum EBudgetHit {
    BUDGET_HIT_NOTHING = 0,
    BUDGET_HIT_EXPANDBOX = 4,
    BUDGET_HIT_CATEGORY = 8,
    BUDGET_HIT_COST = 9,
    BUDGET_HIT_BUDGETCELL = 15,
    BUDGET_HIT_COSTCELL = 16,
    BUDGET_HIT_PAIDCELL = 17,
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
    void ReloadBudget();
    void LoadCosts(CCostCategoryRow& category, const CString& name, int orderOf);
    void RefreshPayerNames();
    CString GetPayerText(const CCostRow& cost) const { return cost.m_PayerName; }
    // Sums every budget into m_OverallBudget and stores it; false when the
    // store failed.
    bool RecalculateOverallBudget();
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

    // --- painting and input
    void OnPaintContent(CDC* dc) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void HitTestRows(CPoint point);

    // --- row changes after a popup has written its row
    void OnCategoryAdded();
    void OnCostAdded(int costId);
    void OnCategoryEdited();
    void OnCostEdited();
    void EditSelected();
    void DeleteSelected();

    // The text every failed budget write shows.
    static const char* const SAVE_FAILED;

    // --- members
    CString m_ColumnKeys[4];
    int m_ViewMode = BUDGET_VIEW_COSTS;
    std::int64_t m_OverallBudget = 0;
    int m_BudgetScreenEntered = BUDGET_NOT_ENTERED;
    bool m_ShowPayers = false;
    int m_HighestOrderOf = 0;
    CString m_TypeAheadText;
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
    bool m_TutorialChildOpen = false;

private:
    void LoadCostsInto(CCostCategoryRow& category, const CString& name, int orderOf, class CBudgetTrace& trace);
    void ReadSettings();
    void SetInitialButtonStates();
    void AddToolButtons();
    // Runs the generator's statements, the reload and the stored total as
    // one change; on failure everything is rolled back and reloaded.
    void WriteDefaultBudget(int total, bool estimate);
};
