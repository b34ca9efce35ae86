/*
 * Registers the budget screen under the key "COSTS" and its view-choice popup with the shell's
 * tables. Each gets a factory, and the screen also gets a load hook that reloads the sheet.
 */
#include "budget/RegisterBudget.h"

#include "budget/frmBudget.h"
#include "budget/frmBudgetViewChoice.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"

namespace {

// The parent is ignored, so the budget screen is always created without one.
frmBase* CreateBudget(CWnd*)
{
    return new frmBudget(nullptr);
}

frmBase* CreateViewChoice(CWnd* parent)
{
    return new frmBudgetViewChoice(parent);
}

void LoadBudget(frmBase& screen)
{
    static_cast<frmBudget&>(screen).ReloadBudget();
}

} // namespace

void RegisterBudgetScreens()
{
    CScreenTable::Register({"COSTS", "Orvanta: Budget", IDD_FORM, false, CreateBudget, nullptr, nullptr, LoadBudget});
    CPopupTable::Register({POPUP_BUDGETVIEWCHOICE, CreateViewChoice, nullptr});
}
