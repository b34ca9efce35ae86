#pragma once
// Adds an event to the honeymoon itinerary.

#include "ceremony/frmHoneymoonEventPopup.h"

class frmAddHoneymoonItineraryItem : public frmHoneymoonEventPopup {
public:
    explicit frmAddHoneymoonItineraryItem(CWnd* parent = nullptr);

    int m_NewID = 0; // after OK

protected:
    bool Store(int day, int hour, int minute, const CString& description) override;
};
