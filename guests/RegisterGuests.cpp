/*
 * Registers the three guest screens with the shell's screen table, each with a factory that makes
 * its form, and for the guest list and the dietary screen a loader that reads their data into the
 * new form.
 */
#include "guests/RegisterGuests.h"

#include "guests/frmDietaryRequirements.h"
#include "guests/frmGuestList.h"
#include "guests/frmWeddingParty.h"

#include "shell/CScreenTable.h"

namespace {

// The parent window is not used; the form is made with its default parent.
frmBase* CreateGuestList(CWnd*)
{
    return new frmGuestList();
}

void LoadGuestList(frmBase& screen)
{
    // The cast holds because this loader is registered only with the guest list's factory.
    auto& list = static_cast<frmGuestList&>(screen);
    list.LoadFamilies();
    list.LoadUngroupedGuests();
}

frmBase* CreateDietaryRequirements(CWnd*)
{
    return new frmDietaryRequirements();
}

void LoadDietaryRequirements(frmBase& screen)
{
    // The same pairing holds here with the dietary screen.
    static_cast<frmDietaryRequirements&>(screen).LoadCategories();
}

frmBase* CreateWeddingParty(CWnd*)
{
    return new frmWeddingParty();
}

} // namespace

void RegisterGuestScreens()
{
    CScreenTable::Register(
        {"GUESTLIST", "Orvanta: Guest List", IDD_FORM, false, CreateGuestList, nullptr, nullptr, LoadGuestList});
    CScreenTable::Register({"DIETARYREQUIREMENTS", "Orvanta: Dietary Requirements", IDD_FORM, false,
                            CreateDietaryRequirements, nullptr, nullptr, LoadDietaryRequirements});
    // The screen reads its groups when its window is made.
    CScreenTable::Register(
        {"WEDDINGPARTY", "Orvanta: Wedding Party", IDD_FORM, false, CreateWeddingParty, nullptr, nullptr, nullptr});
}
