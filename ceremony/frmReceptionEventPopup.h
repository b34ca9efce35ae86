#pragma once
// The window both reception event popups share: a description, an hour and
// a minute, Accept and Cancel. Accept refuses a missing time or description
// with a notice; otherwise the popup writes the event itself and ends with
// OK. A write that fails says so once and leaves the popup open.

#include "framework/frmBase.h"

class frmReceptionEventPopup : public frmBase {
public:
    frmReceptionEventPopup(CWnd* parent, const char* windowTitle, const char* heading);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

protected:
    // Fills the inputs when the popup opens (the edit popup's values).
    virtual void FillInputs() {}
    // Writes the event with the checked values; false when it failed.
    virtual bool Store(int hour, int minute, const CString& description) = 0;

    void SetInputs(const CString& description, int hour, int minute);

private:
    const char* m_WindowTitle;
    const char* m_PopupHeading;
};
