#include "seating/RegisterSeating.h"

#include "seating/frmSeatingPlan.h"
#include "shell/CScreenTable.h"

namespace {

frmBase* MakeSeatingPlan(CWnd*)
{
    return new frmSeatingPlan(nullptr);
}

} // namespace

void RegisterSeatingScreens()
{
    // The screen loads in its own set-up: no loader.
    CScreenTable::Register({frmSeatingPlan::kScreenKey, "Orvanta: Seating Plan", IDD_FORM, false, MakeSeatingPlan,
                            nullptr, nullptr, nullptr});
}
