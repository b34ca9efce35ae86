#include "online/RegisterOnline.h"

#include "online/CSplashSteps.h"
#include "shell/CSplashOnline.h"

void RegisterOnline()
{
    CSplashOnline splash;
    splash.m_RunStep = RunSplashStep;
    splash.m_GenerateUniqueName = GenerateUniqueName;
    RegisterSplashOnline(splash);
}
