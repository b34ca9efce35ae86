#pragma once
// Composes one person's vows; Apply stores them for that person.

#include "ceremony/frmTextComposer.h"

class frmComposeVows : public frmTextComposer {
public:
    frmComposeVows();

    // Writes the person's vows, adding their row when none exists; false
    // when the write failed.
    static bool StoreVows(const CString& whoseVow, const CString& text);

    CString m_WhoseVow; // "His" or "Hers"

protected:
    bool Store(const CString& text) override { return StoreVows(m_WhoseVow, text); }
};
