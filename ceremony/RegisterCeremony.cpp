/*
 * Adds one entry to the shell's screen table for each of the seven ceremony screens. Each entry
 * pairs a key and a window title with a factory that builds the form. Three entries also pass a
 * function in the last slot that loads the screen's content. Each load function casts the base
 * form back to one concrete type, so it must stay registered beside the factory that builds that
 * type.
 */
#include "ceremony/RegisterCeremony.h"

#include "ceremony/frmHoneymoonItinerary.h"
#include "ceremony/frmInvitations.h"
#include "ceremony/frmOrderOfService.h"
#include "ceremony/frmReceptionItinerary.h"
#include "ceremony/frmReceptionMusic.h"
#include "ceremony/frmServiceMusic.h"
#include "ceremony/frmVows.h"
#include "shell/CScreenTable.h"

namespace {

// Ignores the window it is given and builds the screen with no parent. The form is allocated with
// new.
template <class Screen>
frmBase* Make(CWnd*)
{
    return new Screen(nullptr);
}

// The text is loaded with the window; the switcher's loader repaints.
void RefreshOrderOfService(frmBase& screen)
{
    // This static_cast is only sound because this function is registered together with
    // Make<frmOrderOfService>.
    static_cast<frmOrderOfService&>(screen).Refresh();
}

void LoadReceptionItinerary(frmBase& screen)
{
    // Like the other load functions, this must stay paired with Make<frmReceptionItinerary>.
    static_cast<frmReceptionItinerary&>(screen).LoadItinerary();
}

void LoadHoneymoonItinerary(frmBase& screen)
{
    static_cast<frmHoneymoonItinerary&>(screen).LoadItinerary();
}

} // namespace

void RegisterCeremonyScreens()
{
    // In each entry the three slots after the factory stay null, except where a load function is
    // passed last.
    CScreenTable::Register(
        {"SERVICEMUSIC", "Orvanta: Service Music", IDD_FORM, false, Make<frmServiceMusic>, nullptr, nullptr, nullptr});
    CScreenTable::Register({"RECEPTIONMUSIC", "Orvanta: Reception Music", IDD_FORM, false, Make<frmReceptionMusic>,
                            nullptr, nullptr, nullptr});
    CScreenTable::Register({"ORDEROFSERVICE", "Orvanta: Order Of Service", IDD_FORM, false, Make<frmOrderOfService>,
                            nullptr, nullptr, RefreshOrderOfService});
    CScreenTable::Register({"VOWS", "Orvanta: Vows", IDD_FORM, false, Make<frmVows>, nullptr, nullptr, nullptr});
    CScreenTable::Register({"RECEPTIONITINERARY", "Orvanta: Reception Itinerary", IDD_FORM, false,
                            Make<frmReceptionItinerary>, nullptr, nullptr, LoadReceptionItinerary});
    CScreenTable::Register({"HONEYMOONITINERARY", "Orvanta: Honeymoon Itinerary", IDD_FORM, false,
                            Make<frmHoneymoonItinerary>, nullptr, nullptr, LoadHoneymoonItinerary});
    CScreenTable::Register(
        {"INVITATIONS", "Orvanta: Invitations", IDD_FORM, false, Make<frmInvitations>, nullptr, nullptr, nullptr});
}
