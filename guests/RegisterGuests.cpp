#include "guests/RegisterGuests.h"

#include "guests/frmGuestList.h"

#include "shell/CScreenTable.h"

namespace {

frmBase* CreateGuestList(CWnd*)
{
    return new frmGuestList();
}

void LoadGuestList(frmBase& screen)
{
    auto& list = static_cast<frmGuestList&>(screen);
    list.LoadFamilies();
    list.LoadUngroupedGuests();
}

} // namespace

void RegisterGuestScreens()
{
    CScreenTable::Register(
        {"GUESTLIST", "Orvanta: Guest List", IDD_FORM, false, CreateGuestList, nullptr, nullptr, LoadGuestList});
}
