#pragma once
// Adds an event to the reception itinerary.

#include "ceremony/frmReceptionEventPopup.h"

class frmAddReceptionItineraryItem : public frmReceptionEventPopup {
public:
    explicit frmAddReceptionItineraryItem(CWnd* parent = nullptr);

    CString m_Description; // as stored: CR LF between lines
    int m_NewID = 0;       // the new event's, after OK

protected:
    bool Store(int hour, int minute, const CString& description) override;
};
