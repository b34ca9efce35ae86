#pragma once
// Changes the time and the description of a reception itinerary event.

#include "ceremony/frmReceptionEventPopup.h"

class frmEditReceptionItineraryItem : public frmReceptionEventPopup {
public:
    explicit frmEditReceptionItineraryItem(CWnd* parent = nullptr);

    int m_ID = 0;
    int m_DescriptionID = 0; // 0: the event has no description row yet
    CString m_Description;   // as stored: CR LF between lines
    int m_Hour = 0;
    int m_Minute = 0;
    CString m_NewDescription; // after OK

protected:
    void FillInputs() override { SetInputs(m_Description, m_Hour, m_Minute); }
    bool Store(int hour, int minute, const CString& description) override;
};
