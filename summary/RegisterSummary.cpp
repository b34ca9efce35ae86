#include "summary/RegisterSummary.h"

#include "shell/CScreenTable.h"
#include "summary/frmCheckList.h"

namespace {

frmBase* MakeCheckList(CWnd*)
{
    return new frmCheckList(nullptr);
}

} // namespace

void RegisterSummaryScreens()
{
    // The check list reads its own data when its window is made.
    CScreenTable::Register({"CHECKLIST", "Orvanta: Check List", IDD_FORM, false, MakeCheckList, nullptr, nullptr,
                            nullptr});
}
