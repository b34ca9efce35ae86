#pragma once
// Stand-in until the country chooser is built: it greets the couple and
// ends with 0 from its close button, so start-up goes on without a country.

#include "shell/frmStandInPopup.h"

class frmWelcome : public frmStandInPopup {
public:
    explicit frmWelcome(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Welcome", "WELCOME TO ORVANTA", 480, 381,
                          "Congratulations on your engagement, and welcome to Orvanta: The Tressaline.\r\n\r\n"
                          "The choice of the country in which the wedding will be held is not built yet; "
                          "close this window to go on.")
    {
    }
};
