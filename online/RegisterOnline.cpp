#include "online/RegisterOnline.h"

#include "online/CSplashSteps.h"
#include "online/frmFeedback.h"
#include "online/frmUpdateAvailable.h"
#include "shell/CPopupTable.h"
#include "shell/CSplashOnline.h"

namespace {

template <class Popup>
frmBase* Make(CWnd* parent)
{
    return new Popup(parent);
}

} // namespace

void RegisterOnline()
{
    CSplashOnline splash;
    splash.m_RunStep = RunSplashStep;
    splash.m_GenerateUniqueName = GenerateUniqueName;
    RegisterSplashOnline(splash);
    // Tests may compose the planner more than once in one process.
    if (!CPopupTable::IsRegistered(POPUP_FEEDBACK))
        CPopupTable::Register({POPUP_FEEDBACK, Make<frmFeedback>, nullptr});
    if (!CPopupTable::IsRegistered(POPUP_UPDATEAVAILABLE))
        CPopupTable::Register({POPUP_UPDATEAVAILABLE, Make<frmUpdateAvailable>, nullptr});
}
