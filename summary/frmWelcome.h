#pragma once
// The country chooser of the first start: greets the couple and asks in
// which country the wedding will be held. It has no close button; Escape
// leaves it without a country, to be asked again at the next start.

#include "framework/frmBase.h"

class frmWelcome : public frmBase {
public:
    explicit frmWelcome(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnPaintContent(CDC* dc) override;

    // The supplier directory's default country for a chosen name; 0 when
    // the name has none.
    static int DefaultCountrySelection(const CString& name);
};
