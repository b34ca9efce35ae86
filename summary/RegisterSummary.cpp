/*
 * Registers the summary and check list screens with their makers and loaders, and registers the
 * country chooser popup.
 */
#include "summary/RegisterSummary.h"

#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"
#include "summary/frmCheckList.h"
#include "summary/frmSummary.h"
#include "summary/frmWelcome.h"

namespace {

frmBase* MakeCheckList(CWnd*)
{
    // The parent passed in is ignored, and the screen is made without one.
    return new frmCheckList(nullptr);
}

frmBase* MakeSummary(CWnd*)
{
    return new frmSummary(nullptr);
}

void LoadSummary(frmBase& screen)
{
    // This loader is registered only with the SUMMARY entry, whose maker returns a frmSummary, so
    // the cast holds.
    static_cast<frmSummary&>(screen).LoadSummary();
}

frmBase* MakeWelcome(CWnd* parent)
{
    // Unlike the two screens, the popup is made with the parent it is given.
    return new frmWelcome(parent);
}

} // namespace

void RegisterSummaryScreens()
{
    // The check list reads its own data when its window is made.
    CScreenTable::Register({"CHECKLIST", "Orvanta: Check List", IDD_FORM, false, MakeCheckList, nullptr, nullptr,
                            nullptr});
    CScreenTable::Register({"SUMMARY", "Orvanta: Summary", IDD_FORM, false, MakeSummary, nullptr, nullptr,
                            LoadSummary});
    CPopupTable::Register({POPUP_COUNTRYCHOOSER, MakeWelcome, nullptr});
}
