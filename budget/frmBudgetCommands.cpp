// The budget screen's commands: a press on the sheet or on a tool button,
// the double click and the button up, the help window, notes, payers, the
// reset and the value cells.

#include "budget/frmBudget.h"

#include "plan/budget/CBudgetSettings.h"
#include "plan/budget/CBudgetCosts.h"
#include "plan/budget/CDefaultBudget.h"
#include "budget/frmAddCost.h"
#include "budget/frmBudgetCategoryPopups.h"
#include "budget/frmEditValue.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/frmConfirm.h"
#include "framework/frmConfirmWord.h"
#include "shell/frmHyperHelp.h"
#include "framework/frmAddNote.h"
#include "framework/frmEditNote.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Passed as the requesting screen whenever this form asks the screen history to move elsewhere;
// UpTo and Home both send it with the same target, so those two buttons behave alike.
constexpr const char* SCREEN_KEY = "COSTS";

// Question and answer pairs that OpenHelp hands whole to the help window; inside the answers, CR
// LF pairs mark line and paragraph breaks.
const CHelpText BUDGET_HELP[] = {
    {"Can you tell me more about the budget form?",
     "In Orvanta, your budget items are split into categories. When you first open your budget, Orvanta will offer "
     "to create some likely categories and budget items for you. For example, you may have a category called "
     "'Stationery', in which you have two items - 'Invitations' and 'Thank you notes'.\r\n\r\nUsing the icons at "
     "the top of the screen you can add or remove categories; add budget items to, or remove them from, a category; "
     "rearrange categories or budget items; and add a personal note to any budget category or budget item."},
    {"Can you give me a quickstart guide to this form?",
     "1. Click the 'Add Category' icon and fill out the pop-up box.\r\n2. Left click the new category name to "
     "highlight it, and click the 'Add budget item' icon. Complete the details on the pop-up form, specifying the "
     "amount you would like to budget for this item. Leave the 'Total cost' and 'Amount paid to date' fields at zero "
     "for now.\r\n3. Later, when you know the full cost of the item, highlight the item by left clicking on it's "
     "name, and click the 'Edit' icon at the top of the screen (a quick way to edit any item is to double-left-click "
     "the item). Enter the cost in the 'Total cost' field. If you have paid for part of the item, enter the part "
     "paid amount in the 'Amount paid to date' field.\r\n4. Rearrange budget items by highlighting a category or "
     "budget item, and clicking the 'Move Up' or 'Move Down' icons."},
    {"How do I set the budget for an individual item?",
     "If the item already exists, left-click the item once, and then click the 'Edit' icon at the top of the "
     "screen. A pop-up form will appear allowing you to adjust the budget for the item.\r\n\r\nIf the item does not "
     "already exists, click the name of the category you would like to place the item into, and then click the "
     "'Add a budget item' icon at the top of the screen."},
    {"How do I set the cost of an individual item, or specify that I have paid for a portion of an item?",
     "Left-click the item once, and then click the 'Edit' icon at the top of the screen. A pop-up form will appear "
     "allowing you to adjust the overall cost of the item, and specify how much you have currently paid toward the "
     "item."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
};

// Every button that needs a selected row; GreyRowButtons disables all eight together when a click
// lands away from any row.
const char* const ROW_BUTTONS[] = {"AddCost", "Edit", "Delete", "MoveUp", "MoveDown", "AddNote", "EditNote",
                                   "DeleteNote"};

} // namespace

// Scans the categories in order and returns the index of the first selected one, or -1 when none
// is selected, which includes the case where only a cost is selected.
int frmBudget::SelectedCategory() const
{
    for (int c = 0; c < m_CategoryCount; ++c)
        if (m_Categories[static_cast<size_t>(c)].m_Selected)
            return c;
    return -1;
}

// Runs only after a click that hit no row and missed the scroll bar, so no row-bound command stays
// available.
void frmBudget::GreyRowButtons()
{
    for (const char* key : ROW_BUTTONS)
        m_ToolButtons.SetButtonDisabled(key, true);
}

// Keeps the three note buttons consistent: Add is usable only without a note, Edit and Delete only
// with one.
void frmBudget::SetNoteButtons(bool hasNote)
{
    m_ToolButtons.SetButtonDisabled("AddNote", hasNote);
    m_ToolButtons.SetButtonDisabled("EditNote", !hasNote);
    m_ToolButtons.SetButtonDisabled("DeleteNote", !hasNote);
}

// A successful store passes straight through. On failure the sheet and the overall budget are
// reread from storage (0 when the setting cannot be read), so the screen shows what was actually
// kept; the user is told and the form repaints. The false result lets callers stop before changing
// their copy in memory.
bool frmBudget::AfterChange(bool stored)
{
    if (stored)
        return true;
    ReloadBudget();
    std::int64_t overall = 0;
    m_OverallBudget = CBudgetSettings::ReadWhole("OverallBudget", overall) ? overall : 0;
    ShowNotice(this, SAVE_FAILED);
    Invalidate(FALSE);
    return false;
}

// The recalculated overall budget goes through AfterChange, so a failed store reloads the sheet
// instead of leaving a figure that was never saved.
bool frmBudget::StoreOverallBudget()
{
    return AfterChange(RecalculateOverallBudget());
}

// Links each tool button key to its action in m_ToolCommands; when a click reaches a tool button,
// OnElementClick's Press call runs the matching action.
void frmBudget::AddToolCommands()
{
    // Guard for AddCost, MoveUp and MoveDown: they run only while a category is selected, so
    // SelectedCategory never hands them -1.
    auto selected = [this] { return SelectedCategory() >= 0; };
    // One of the payers' two buttons shows at a time; a press swaps them.
    auto showPayers = [this](const char* on, const char* off, bool show) {
        // The pressed button is hidden and loses its hover; the other one becomes visible and
        // takes the hover. m_ShowPayers records which state now applies.
        CToolButton* shown = m_ToolButtons.FindButton(on);
        CToolButton* hidden = m_ToolButtons.FindButton(off);
        shown->m_Hover = false;
        shown->Hide();
        hidden->m_Hover = true;
        hidden->m_Visible = true;
        m_ShowPayers = show;
        Invalidate(FALSE);
    };
    // Row positions depend on which categories are open, so the rows are laid out again before the
    // repaint.
    auto expandAll = [this](bool expand) {
        for (CCostCategoryRow& category : m_Categories)
            category.m_Expanded = expand;
        LayoutRows();
        Invalidate(FALSE);
    };
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .AddLast("AddCost", selected, [this] { AddCostToCategory(SelectedCategory()); })
        .AddLast("MoveUp", selected, [this] { MoveCategoryUp(SelectedCategory()); })
        .AddLast("MoveDown", selected, [this] { MoveCategoryDown(SelectedCategory()); })
        .AddLast("PayersOn", [showPayers] { showPayers("PayersOn", "PayersOff", true); })
        .AddLast("PayersOff", [showPayers] { showPayers("PayersOff", "PayersOn", false); })
        .Add("Print", [this] { PrintBudget(); })
        .Add("PrintToFile", [this] { PrintBudgetToFile(); })
        .AddLast("DeleteNote", [this] { DeleteNote(); })
        .AddLast("EditNote", [this] { EditNote(); })
        .AddLastIfDone("ResetBudget", [this] { return ResetBudget(); })
        .AddLast("AddNote", [this] { AddNote(); })
        .AddLast("AddCategory", [this] { AddCategory(); })
        .AddLast("Edit", [this] { EditSelected(); })
        .AddLast("Delete", [this] { DeleteSelected(); })
        .Add("ExpandAll", [expandAll] { expandAll(true); })
        .Add("CollapseAll", [expandAll] { expandAll(false); });
}

// Base handling comes first; HitTestRows then fills m_HitKind, m_HitCategory and m_HitCost for the
// steps below. A click already marked as handled is consumed here, and its flag is reset so the
// next click is processed normally. Tool buttons get the click before the sheet does.
void frmBudget::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    HitTestRows(point);
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }
    if (m_ToolCommands.Press(m_ToolButtons))
        return;

    // The sheet.
    if (m_HitKind == BUDGET_HIT_EXPANDBOX) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(m_HitCategory)];
        category.m_Expanded = !category.m_Expanded;
        LayoutRows();
        ScrollCategoryIntoView(m_HitCategory);
    }
    // Only this category stays selected. The note buttons are greyed because a category has no
    // stored note. For example, with three categories a click on index 2 enables MoveUp and
    // disables MoveDown.
    if (m_HitKind == BUDGET_HIT_CATEGORY) {
        ClearSelection();
        m_Categories[static_cast<size_t>(m_HitCategory)].m_Selected = true;
        m_ToolButtons.SetButtonsDisabled({"AddCategory", "AddCost", "Edit", "Delete"}, false);
        m_ToolButtons.SetButtonsDisabled({"AddNote", "EditNote", "DeleteNote"}, true);
        m_ToolButtons.SetButtonDisabled("MoveUp", m_HitCategory == 0);
        m_ToolButtons.SetButtonDisabled("MoveDown", m_HitCategory == m_CategoryCount - 1);
        Invalidate(FALSE);
        return;
    }
    // The scroll bar's place keeps the selection, shown or not.
    const bool onScrollBar =
        PointInRect(point.x, point.y, m_ScrollBar.m_X, m_ScrollBar.m_Y, m_ScrollBar.m_Width, m_ScrollBar.m_TrackLength);
    if (!onScrollBar) {
        DeselectCategories();
        m_ToolButtons.SetButtonsDisabled({"MoveUp", "MoveDown", "Edit", "Delete", "AddCost"}, true);
    }
    // AddCost is greyed because costs are added to a category; the note buttons follow whether
    // this cost already has a note.
    if (m_HitKind == BUDGET_HIT_COST) {
        ClearSelection();
        CCostRow& cost = m_Categories[static_cast<size_t>(m_HitCategory)].m_Costs[static_cast<size_t>(m_HitCost)];
        cost.m_Selected = true;
        m_ToolButtons.SetButtonDisabled("AddCategory", false);
        m_ToolButtons.SetButtonDisabled("AddCost", true);
        m_ToolButtons.SetButtonsDisabled({"Edit", "Delete"}, false);
        SetNoteButtons(!cost.m_MyNotes.IsEmpty());
        Invalidate(FALSE);
        return;
    }
    // Reached after an expand box, a value cell or empty space; unless the click was on the scroll
    // bar, every cost loses its selection and all row buttons grey out.
    if (!onScrollBar) {
        DeselectCosts();
        GreyRowButtons();
    }
    // A value cell opens its editor only after the selection has been cleared above.
    if (m_HitKind == BUDGET_HIT_BUDGETCELL || m_HitKind == BUDGET_HIT_COSTCELL || m_HitKind == BUDGET_HIT_PAIDCELL)
        EditValue(m_HitKind, m_HitCategory, m_HitCost);
}

// A double click on a category or cost name edits whatever EditSelected finds selected; anywhere
// else it is handled like a single click.
void frmBudget::OnElementDoubleClick(UINT flags, CPoint point)
{
    HitTestRows(point);
    if (m_HitKind == BUDGET_HIT_COST || m_HitKind == BUDGET_HIT_CATEGORY)
        EditSelected();
    else
        OnElementClick(flags, point);
}

// The rows are laid out again before the base class handles the release.
void frmBudget::OnElementButtonUp(UINT flags, CPoint point)
{
    LayoutRows();
    frmBase::OnElementButtonUp(flags, point);
}

void frmBudget::OpenHelp()
{
    m_HelpWindow = frmHyperHelp::OpenWith(BUDGET_HELP);
}

// The popup is told the category's name; only after OK do its fields reach OnCostAdded. Cancel
// changes nothing.
void frmBudget::AddCostToCategory(int category)
{
    frmAddCost popup(this);
    popup.SetCategory(m_Categories[static_cast<size_t>(category)].m_Name);
    if (popup.DoModal() == IDOK)
        OnCostAdded(category, popup.m_Name, popup.m_PayerName, popup.m_PayerID, popup.m_Budget, popup.m_ActualCost,
                    popup.m_AmountPaid, popup.m_CostID);
}

// The popup gets the current highest order value; after OK, OnCategoryAdded receives the name as
// typed.
void frmBudget::AddCategory()
{
    frmAddBudgetCategory popup(this);
    popup.m_HighestOrderOf = m_HighestOrderOf;
    if (popup.DoModal() == IDOK)
        OnCategoryAdded(popup.m_CategoryName);
}

// A note is stored only for a cost; with a category selected the popup
// still runs and the buttons still switch, as after a stored note.
void frmBudget::AddNote()
{
    // FindSelection fills m_SelectionKind and the selected indexes; here only kind 2 leads to a
    // cost row.
    FindSelection();
    frmAddNote popup(this);
    const bool onCost = m_SelectionKind == 2;
    CCostRow* cost = onCost ? &m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)]
                                   .m_Costs[static_cast<size_t>(m_SelectedCostIndex)]
                            : nullptr;
    if (cost)
        popup.m_RecordID = cost->m_ID;
    // The note is stored first. On failure AfterChange has already reloaded and repainted, so the
    // method returns without touching the row or the buttons.
    if (popup.DoModal() == IDOK) {
        if (cost && !AfterChange(CBudgetCosts::SetNote(popup.m_RecordID, popup.m_Note)))
            return;
        if (cost)
            cost->m_MyNotes = popup.m_Note;
        SetNoteButtons(true);
    }
    Invalidate(FALSE);
}

void frmBudget::EditNote()
{
    FindSelection();
    // The popup starts from the cost's current note; the new text comes back in m_EditedNote, not
    // in m_Note.
    frmEditNote popup(this);
    const bool onCost = m_SelectionKind == 2;
    CCostRow* cost = onCost ? &m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)]
                                   .m_Costs[static_cast<size_t>(m_SelectedCostIndex)]
                            : nullptr;
    if (cost) {
        popup.m_Note = cost->m_MyNotes;
        popup.m_ID = cost->m_ID;
    }
    if (popup.DoModal() == IDOK) {
        if (cost && !AfterChange(CBudgetCosts::SetNote(popup.m_ID, popup.m_EditedNote)))
            return;
        if (cost)
            cost->m_MyNotes = popup.m_EditedNote;
        SetNoteButtons(true);
    }
    Invalidate(FALSE);
}

void frmBudget::DeleteNote()
{
    FindSelection();
    frmConfirm question(this);
    question.m_Message = "Do you wish to delete this note?";
    // Storing an empty string clears the note. The note buttons switch to their no-note state even
    // when no cost was selected.
    if (question.DoModal() == IDOK) {
        if (m_SelectionKind == 2) {
            CCostRow& cost = m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)]
                                 .m_Costs[static_cast<size_t>(m_SelectedCostIndex)];
            if (!AfterChange(CBudgetCosts::SetNote(cost.m_ID, CString())))
                return;
            cost.m_MyNotes.Empty();
        }
        SetNoteButtons(false);
    }
    Invalidate(FALSE);
}

// Clearing the budget also stores an overall budget of 0, so the summary
// never shows the old figure over an empty sheet; the introduction comes
// again at the next paint.
bool frmBudget::ResetBudget()
{
    // A result of 0 from the confirmation means the user declined, so nothing changes and false is
    // returned.
    frmConfirmWord confirm(nullptr);
    if (confirm.DoModal() == 0)
        return false;
    // The remembered hit is cleared before the rows are rebuilt, because its indexes point into
    // the old rows.
    m_HitKind = BUDGET_HIT_NOTHING;
    // A failed clear has already been reloaded and reported by AfterChange; the command still
    // returns true.
    if (!AfterChange(CDefaultBudget::Clear()))
        return true;
    m_OverallBudget = 0;
    ReloadBudget();
    LayoutRows();
    // Setting both flags lets QueueFirstUse offer the introduction again.
    m_BudgetScreenEntered = BUDGET_NOT_ENTERED;
    m_IntroPending = true;
    return true;
}

// A new budget value changes the overall budget, which is stored with it.
void frmBudget::EditValue(int kind, int category, int cost)
{
    // The kind picks both the popup class and the row field it edits. Any kind other than the
    // budget or cost cell is treated as the paid cell.
    CCostRow& row = m_Categories[static_cast<size_t>(category)].m_Costs[static_cast<size_t>(cost)];
    std::unique_ptr<frmEditValue> popup;
    double* field = nullptr;
    if (kind == BUDGET_HIT_BUDGETCELL) {
        popup = std::make_unique<frmEditBudgetValue>(nullptr);
        field = &row.m_Budget;
    } else if (kind == BUDGET_HIT_COSTCELL) {
        popup = std::make_unique<frmEditCostValue>(nullptr);
        field = &row.m_ActualCost;
    } else {
        popup = std::make_unique<frmEditPaidValue>(nullptr);
        field = &row.m_AmountPaid;
    }
    // The popup works in whole amounts within int range; for example, a stored 3000000000 would
    // reach it as 2147483647.
    popup->m_Value = static_cast<int>(std::clamp<std::int64_t>(CMoney::Truncate(*field), INT_MIN, INT_MAX));
    popup->m_CostID = row.m_ID;
    // A nonzero result means accepted. The row in memory takes the value, and only a budget change
    // also stores the overall budget.
    if (popup->DoModal() != 0) {
        *field = popup->m_Value;
        if (kind == BUDGET_HIT_BUDGETCELL)
            StoreOverallBudget();
    }
    Invalidate(FALSE);
}
