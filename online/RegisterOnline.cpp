#include "online/RegisterOnline.h"

#include "online/CSplashSteps.h"
#include "online/frmFeedback.h"
#include "shell/CPopupTable.h"
#include "shell/CSplashOnline.h"

namespace {

frmBase* MakeFeedback(CWnd* parent)
{
    return new frmFeedback(parent);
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
        CPopupTable::Register({POPUP_FEEDBACK, MakeFeedback, nullptr});
}
