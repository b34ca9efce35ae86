#pragma once
// Popups that the shell opens by name but that belong to a subsystem: the
// country chooser, the budget view chooser, feedback, the update offer and
// find-a-supplier. A subsystem registers its popup before the main window
// runs; opening a name that nothing registered is a programming error.

#include "framework/frmBase.h"

#include <memory>

// The names the shell opens.
inline constexpr char POPUP_COUNTRYCHOOSER[] = "COUNTRYCHOOSER";
inline constexpr char POPUP_BUDGETVIEWCHOICE[] = "BUDGETVIEWCHOICE";
inline constexpr char POPUP_FEEDBACK[] = "FEEDBACK";
inline constexpr char POPUP_UPDATEAVAILABLE[] = "UPDATEAVAILABLE";
inline constexpr char POPUP_FINDSUPPLIER[] = "FINDSUPPLIER";

struct CPopupKey {
    const char* m_Name;
    frmBase* (*m_Create)(CWnd* parent);
    // What the popup chose, read after DoModal (find-a-supplier hands back
    // the directory key of its category). Null: it hands back only its result.
    CString (*m_Choice)(frmBase& popup);
};

class CPopupTable {
public:
    // Registering one name twice is a
    // programming error: a debug build stops, a release build keeps the first.
    static void Register(const CPopupKey& popup);
    // The registered popup of the name; null for a name nothing registered
    // (a debug build stops there).
    static std::unique_ptr<frmBase> Create(const CString& name, CWnd* parent);
    // The popup's choice after DoModal; empty when it hands back none.
    static CString Choice(const CString& name, frmBase& popup);
    static bool IsRegistered(const CString& name);
    // Tests only: forget every registration.
    static void ResetForTests();
};
