#pragma once
// Shows one screen at a time. Forms request a screen by key (the navigation
// globals); on each tick of the main window's switch timer this records the
// request in the history, makes, loads and shows the new screen, and only
// then destroys the screen that was left. The same tick counts minutes of
// use and ends the main window once the program is to quit.

#include "framework/frmBase.h"
#include "shell/CScreenTable.h"

#include <vector>

class CScreenSwitcher {
public:
    // Ticks of a 25 ms timer in one minute of use.
    static constexpr int TICKS_PER_MINUTE = 2400;

    explicit CScreenSwitcher(CDialog& mainWindow);
    ~CScreenSwitcher();
    CScreenSwitcher(const CScreenSwitcher&) = delete;
    CScreenSwitcher& operator=(const CScreenSwitcher&) = delete;

    void OnTick();

    // The live screen of a key, or null.
    frmBase* ScreenOf(const CString& key) const;

    int m_SwitchTicks = 0; // ticks since the last minute was counted

private:
    void CountMinuteOfUse();
    void ShowRequestedScreen();
    // Destroys the screen named by g_CurrentScreen (the one being left).
    void CloseCurrentScreen(frmBase* leaving);
    int IndexOf(const CString& key) const;
    void DestroyScreen(frmBase* screen);

    CDialog& m_MainWindow;
    std::vector<frmBase*> m_Screens; // one slot per table key
};
