#pragma once
// The Load and Save popup: Back Up copies the working plan to a file the
// user chooses, Restore puts a chosen back-up in its place (keeping a copy
// of the plan it replaces) and brings it up to date. Both copy through
// SQLite's online backup while the plan stays open, on a thread of their
// own while their wait shows.

#include "framework/frmBase.h"

class frmLoadSave : public frmBase {
public:
    explicit frmLoadSave(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnBackUp() override;
    void OnRestore() override;
    void OnPaintContent(CDC* dc) override;
    // The popup does no timer work of its own while it is open.
    void OnTimer(UINT_PTR id) override;

    static constexpr int WIDTH = 521;
    static constexpr int HEIGHT = 208;
};
