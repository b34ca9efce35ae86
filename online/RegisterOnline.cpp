/*
 * Hooks the online subsystem into the shell. The splash gets RunSplashStep and GenerateUniqueName
 * as callbacks, then the feedback and update-available popups and three screens go into the popup
 * and screen tables. Each entry is added only when its key is not registered yet, so calling this
 * again adds no duplicates.
 */
#include "online/RegisterOnline.h"

#include "online/CSplashSteps.h"
#include "online/frmAllSeeingEye.h"
#include "online/frmArticle.h"
#include "online/frmArticles.h"
#include "online/frmFeedback.h"
#include "online/frmUpdateAvailable.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"
#include "shell/CSplashOnline.h"

namespace {

// Popups are built with the parent they are given.
template <class Popup>
frmBase* Make(CWnd* parent)
{
    return new Popup(parent);
}

// Screens ignore the parent passed in and are always built without one.
template <class Screen>
frmBase* MakeScreen(CWnd*)
{
    return new Screen(nullptr);
}

} // namespace

void RegisterOnline()
{
    CSplashOnline splash;
    // Plain function pointers: the splash calls RunSplashStep once for each update step and
    // GenerateUniqueName on its own.
    splash.m_RunStep = RunSplashStep;
    splash.m_GenerateUniqueName = GenerateUniqueName;
    RegisterSplashOnline(splash);
    // Tests may compose the planner more than once in one process.
    if (!CPopupTable::IsRegistered(POPUP_FEEDBACK))
        CPopupTable::Register({POPUP_FEEDBACK, Make<frmFeedback>, nullptr});
    if (!CPopupTable::IsRegistered(POPUP_UPDATEAVAILABLE))
        CPopupTable::Register({POPUP_UPDATEAVAILABLE, Make<frmUpdateAvailable>, nullptr});
    if (!CScreenTable::IsRegistered("ALLSEEINGEYE"))
        CScreenTable::Register({"ALLSEEINGEYE", "Orvanta: Dir Ivurur Ivu", IDD_FORM, false,
                                MakeScreen<frmAllSeeingEye>, nullptr, nullptr, nullptr});
    if (!CScreenTable::IsRegistered("ARTICLES"))
        CScreenTable::Register(
            {"ARTICLES", "Orvanta: Articles", IDD_FORM, false, MakeScreen<frmArticles>, nullptr, nullptr, nullptr});
    if (!CScreenTable::IsRegistered("ARTICLE"))
        CScreenTable::Register(
            {"ARTICLE", "Artilce", IDD_ARTICLE_FORM, false, MakeScreen<frmArticle>, nullptr, nullptr, nullptr});
}
