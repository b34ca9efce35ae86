/*
 * Adds the catering details screen to the shell's table of screens.
 */
#include "catering/RegisterCatering.h"

#include "catering/frmCateringDetails.h"
#include "shell/CScreenTable.h"

namespace {

frmBase* MakeCateringDetails(CWnd*)
{
    return new frmCateringDetails(nullptr);
}

void LoadCateringDetails(frmBase& screen)
{
    static_cast<frmCateringDetails&>(screen).LoadItems();
}

} // namespace

void RegisterCateringScreens()
{
    // The entry's key is the one the screen uses for its own history requests and tabs, and the
    // loader reloads the items each time the screen is shown.
    CScreenTable::Register({frmCateringDetails::kScreenKey, "Orvanta: Catering Details", IDD_FORM, false,
                            MakeCateringDetails, nullptr, nullptr, LoadCateringDetails});
}
