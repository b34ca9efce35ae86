#include "ceremony/RegisterCeremony.h"

#include "ceremony/frmReceptionMusic.h"
#include "ceremony/frmServiceMusic.h"
#include "shell/CScreenTable.h"

namespace {

template <class Screen>
frmBase* Make(CWnd*)
{
    return new Screen(nullptr);
}

} // namespace

void RegisterCeremonyScreens()
{
    CScreenTable::Register(
        {"SERVICEMUSIC", "Orvanta: Service Music", IDD_FORM, false, Make<frmServiceMusic>, nullptr, nullptr, nullptr});
    CScreenTable::Register({"RECEPTIONMUSIC", "Orvanta: Reception Music", IDD_FORM, false, Make<frmReceptionMusic>,
                            nullptr, nullptr, nullptr});
}
