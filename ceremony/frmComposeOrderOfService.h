#pragma once
// Composes the order of service; Apply stores it in its one row.

#include "ceremony/frmTextComposer.h"

class frmComposeOrderOfService : public frmTextComposer {
public:
    frmComposeOrderOfService();

    // The stored order of service, or false when no row holds one.
    static bool ReadStored(CString& text);
    // Writes the text into the one row, making the row when a new plan has
    // none; false when the write failed.
    static bool StoreText(const CString& text);

protected:
    bool Store(const CString& text) override { return StoreText(text); }
};
