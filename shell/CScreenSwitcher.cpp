#include "shell/CScreenSwitcher.h"

#include "data/DebugLog.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

CScreenSwitcher::CScreenSwitcher(CDialog& mainWindow)
    : m_MainWindow(mainWindow), m_Screens(CScreenTable::Keys().size(), nullptr)
{
}

CScreenSwitcher::~CScreenSwitcher()
{
    for (frmBase*& screen : m_Screens) {
        DestroyScreen(screen);
        screen = nullptr;
    }
}

void CScreenSwitcher::OnTick()
{
    CountMinuteOfUse();

    // A request the table cannot show is dropped: the screen on display
    // stays and the history does not record it.
    bool showable = false;
    if (!g_RequestedScreen.IsEmpty()) {
        showable = CScreenTable::CanShow(g_RequestedScreen, g_RequestedSubKey);
        if (!showable) {
#ifndef NDEBUG
            // Every key a form can request is the shell's or a subsystem's.
            if (!CScreenTable::Find(g_RequestedScreen))
                WriteDebugLog("no screen is registered for the key " + g_RequestedScreen);
#endif
            g_RequestedScreen.Empty();
            g_CurrentScreen.Empty();
        } else if (!g_NavigatingHistory) {
            CScreenHistory::PushHistory(g_RequestedScreen);
        }
    }
    g_NavigatingHistory = false;

    // The modal loop ends once this tick returns; a screen requested in the
    // same tick is still made.
    if (g_QuitRequested)
        m_MainWindow.EndDialog(IDOK);

    if (showable)
        ShowRequestedScreen();
}

void CScreenSwitcher::CountMinuteOfUse()
{
    if (++m_SwitchTicks < TICKS_PER_MINUTE)
        return;
    m_SwitchTicks = 0;
    RecordMinuteUsed();
}

void CScreenSwitcher::ShowRequestedScreen()
{
    int index = IndexOf(g_RequestedScreen);
    const CScreenKey& entry = CScreenTable::Keys()[index];
    g_RequestedScreen.Empty();
    if (static_cast<size_t>(index) >= m_Screens.size()) // a key registered after the switcher was made
        m_Screens.resize(CScreenTable::Keys().size(), nullptr);

    frmBase* leaving = g_CurrentScreen.IsEmpty() ? nullptr : ScreenOf(g_CurrentScreen);
    // A key holds one screen: one still open under this key goes too.
    frmBase* replaced = m_Screens[index] != leaving ? m_Screens[index] : nullptr;

    frmBase* screen = entry.m_Create(&m_MainWindow);
    m_Screens[index] = screen;
    CString title = entry.m_Title ? entry.m_Title : "";
    if (entry.m_Prepare)
        entry.m_Prepare(*screen, g_RequestedSubKey, title);
    screen->Create(entry.m_Template, &m_MainWindow);
    screen->SetWindowText(title);
    if (entry.m_Load)
        entry.m_Load(*screen);
    screen->ShowWindow(SW_SHOW);
    if (entry.m_HidesMainWindow)
        m_MainWindow.ShowWindow(SW_HIDE);

    CloseCurrentScreen(leaving);
    DestroyScreen(replaced);
}

void CScreenSwitcher::CloseCurrentScreen(frmBase* leaving)
{
    if (g_CurrentScreen.IsEmpty())
        return;
    g_CurrentScreen.Empty();
    for (frmBase*& slot : m_Screens)
        if (slot == leaving)
            slot = nullptr;
    DestroyScreen(leaving);
}

void CScreenSwitcher::DestroyScreen(frmBase* screen)
{
    if (!screen)
        return;
    if (screen->GetSafeHwnd())
        screen->DestroyWindow();
    delete screen;
}

frmBase* CScreenSwitcher::ScreenOf(const CString& key) const
{
    int index = IndexOf(key);
    return index < 0 || static_cast<size_t>(index) >= m_Screens.size() ? nullptr : m_Screens[index];
}

int CScreenSwitcher::IndexOf(const CString& key) const
{
    const CScreenKey* entry = CScreenTable::Find(key);
    return entry ? static_cast<int>(entry - CScreenTable::Keys().data()) : -1;
}
