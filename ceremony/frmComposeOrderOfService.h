#pragma once
// Composes the order of service; Apply stores it in its one row.

#include "ceremony/frmTextComposer.h"

class frmComposeOrderOfService : public frmTextComposer {
public:
    frmComposeOrderOfService();

protected:
    bool Store(const CString& text) override;
};
