#pragma once
// Composes one person's vows; Apply stores them for that person.

#include "ceremony/frmTextComposer.h"

class frmComposeVows : public frmTextComposer {
public:
    frmComposeVows();

    CString m_WhoseVow; // "His" or "Hers"

protected:
    bool Store(const CString& text) override;
};
