#pragma once
// The family of small set-up popups of the summary: each shows one fact of
// the plan, checks the new value, writes it and ends with OK. They share
// their frame, Enter accepting, the close button's tip and the notice a
// refused write gives (the popup then stays open with what was typed).

#include "framework/frmBase.h"

class frmSetupPopup : public frmBase {
public:
    explicit frmSetupPopup(CWnd* parent);

    void OnNext(int value) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    static constexpr const char* NOT_SAVED = "Your change could not be saved. Please try again.";

protected:
    // Title, size and frame, then the form base's set-up.
    void InitSetupPopup(const CString& windowText, int width, int height, const CString& heading);
    // The close button's tip and the first field's focus.
    void FinishSetup();
    // Ends with OK when written; otherwise one notice and the popup stays.
    void EndWhenStored(bool stored);
};

// A popup of one value in a text box or a drop-down, written to one
// Settings row.
struct CValuePopupSpec {
    const char* m_WindowText;
    int m_Width;
    int m_Height;
    const char* m_Heading;
    const char* m_Labels[2][1];
    int m_LabelPlaces[2][2];
    const char* m_FieldKey;
    int m_Field[4]; // x, y, width, height
    bool m_DropDown;
    bool m_DigitsOnly;
    const char* m_EmptyNotice;
    const char* m_SettingName;
};

class frmValuePopup : public frmSetupPopup {
public:
    frmValuePopup(CWnd* parent, const CValuePopupSpec& spec);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_Value;

protected:
    CString& FieldText();
    // A further check of the typed text; false (after its notice) refuses it.
    virtual bool Accepts(const CString&) { return true; }

    const CValuePopupSpec& m_Spec;
};

// A popup of one date in three drop-downs, later than today.
struct CDatePopupSpec {
    const char* m_WindowText;
    int m_Width;
    const char* m_Heading;
    const char* m_Label;
    int m_LabelX;
    int m_MonthX, m_MonthWidth, m_YearX, m_YearWidth;
    const char* m_EmptyNotice;
    const char* m_SettingName;
    bool m_HandsBack; // the accepted day, month number and year go back in the members
};

class frmDatePopup : public frmSetupPopup {
public:
    frmDatePopup(CWnd* parent, const CDatePopupSpec& spec);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_Day;
    CString m_Month;
    CString m_Year;
    bool m_ShowCancel = true; // else a lone "Accept" button

protected:
    const CDatePopupSpec& m_Spec;
};
