#pragma once
// The screens the switcher can show, by key, in the order it compares them:
// how each is made, its window template and title, what it needs before its
// window exists and the loaders that run before it is shown.

#include "framework/frmBase.h"

#include <span>

struct CScreenKey {
    const char* m_Key;
    const char* m_Title; // the menus take theirs from the sub-key
    UINT m_Template;
    bool m_HidesMainWindow; // the title screen and the big-events hub
    frmBase* (*m_Create)(CWnd* mainWindow);
    // The request's sub-key, set on the screen before its window is made;
    // also fixes the title. Null when the screen takes none.
    void (*m_Prepare)(frmBase& screen, const CString& subKey, CString& title);
    // Null when any sub-key will do.
    bool (*m_AcceptsSubKey)(const CString& subKey);
    void (*m_Load)(frmBase& screen); // null: no loader
};

struct CMenuKey {
    const char* m_SubKey;
    const char* m_Mode;
    const char* m_Title;
};

// A subsystem registers its screens before the main window runs (the
// planner's composition file calls each subsystem's registration routine).
// The table holds the shell's own screens and what was registered; a key it
// does not hold is a programming error, told in a debug build.
class CScreenTable {
public:
    // Adds the key to the table. Registering one key twice is a programming error: a debug build stops,
    // a release build keeps the first.
    static void Register(const CScreenKey& screen);
    static bool IsRegistered(const CString& key);
    // Tests only: back to the built-in table.
    static void ResetForTests();

    static std::span<const CScreenKey> Keys();
    static std::span<const CMenuKey> MenuKeys();
    // Exact, case-sensitive; null for a key the table does not hold.
    static const CScreenKey* Find(const CString& key);
    static const CMenuKey* FindMenu(const CString& subKey);
    // The key is in the table and the screen can show this sub-key.
    static bool CanShow(const CString& key, const CString& subKey);
};
