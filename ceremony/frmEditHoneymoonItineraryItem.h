#pragma once
// Changes the day, time and description of a honeymoon itinerary event.

#include "ceremony/frmHoneymoonEventPopup.h"

class frmEditHoneymoonItineraryItem : public frmHoneymoonEventPopup {
public:
    explicit frmEditHoneymoonItineraryItem(CWnd* parent = nullptr);

    int m_ID = 0;

protected:
    void FillInputs() override { ShowEvent(); }
    bool Store(int day, int hour, int minute, const CString& description) override;
};
