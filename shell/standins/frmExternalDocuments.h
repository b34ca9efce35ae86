#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmExternalDocuments : public frmStandInScreen {
public:
    explicit frmExternalDocuments(CWnd* parent = nullptr) : frmStandInScreen("DOCUMENTS", parent) {}
    void LoadCategories() { NoteLoader("LoadCategories"); }
};
