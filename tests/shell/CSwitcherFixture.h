#pragma once
// A test install, a main window and its screen switcher, with the
// navigation state of a program that has shown no screen yet.

#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CScreenSwitcher.h"
#include "shell/CStartupState.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

class CSwitcherFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        CScreenHistory::ResetHistory();
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
        g_CurrentScreen.Empty();
        g_QuitRequested = false;
        g_FirstStartToday = false; // no tip of the day over the title screen
        m_Main.Create(IDD_FORM);
        m_Main.ShowWindow(SW_SHOW);
    }

    void TearDown() override { g_QuitRequested = false; }

    // A form's request, acted on by one tick.
    void Request(const CString& from, const CString& to)
    {
        CScreenHistory::RequestScreen(from, to);
        m_Switcher.OnTick();
    }

    void Request(const CString& from, const CString& to, const CString& subKey)
    {
        CScreenHistory::RequestScreen(from, to, subKey);
        m_Switcher.OnTick();
    }

    bool Shows(const CString& key) const
    {
        frmBase* screen = m_Switcher.ScreenOf(key);
        return screen && screen->GetSafeHwnd() && screen->IsWindowVisible();
    }

    CTestInstall m_Install;
    CDialog m_Main{IDD_FORM};
    CScreenSwitcher m_Switcher{m_Main};
};
