#pragma once
// The shell's tests run without the subsystems: before every test, each
// subsystem's screen keys and popup names are registered with small test
// forms (a framed screen with its key as heading, a popup that hands back
// the florists as its choice), so the hubs and menus have somewhere to go.

#include "framework/frmBase.h"

class frmFakeScreen : public frmBase {
public:
    frmFakeScreen(const char* key, UINT templateId) : frmBase(nullptr, templateId), m_Key(key) {}
    BOOL OnInitDialog() override;

    const char* m_Key;
};

class frmFakePopup : public frmBase {
public:
    frmFakePopup(CWnd* parent, const char* windowText) : frmBase(parent), m_WindowText(windowText) { m_IsPopup = true; }
    BOOL OnInitDialog() override;

    const char* m_WindowText;
};

struct CFakeScreenKey {
    const char* m_Key;
    const char* m_Title;
    UINT m_Template;
};

// Every subsystem key with the title the planner gives it.
extern const CFakeScreenKey FAKE_SCREEN_KEYS[21];

// Empties the screen and popup tables and registers the fakes.
void RegisterFakeSubsystems();
