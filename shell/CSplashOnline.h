#pragma once
// The start-up online work belongs to the online subsystem, which registers
// its routines here (the shell never includes it). Until one is registered
// the steps pass at once, as when offline.

class frmSplash;

struct CSplashOnline {
    void (*m_RunStep)(frmSplash& splash) = nullptr; // the step named by m_UpdateStep
    void (*m_GenerateUniqueName)() = nullptr;
};

void RegisterSplashOnline(const CSplashOnline& routines);
const CSplashOnline& SplashOnline();
