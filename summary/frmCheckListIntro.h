#pragma once
// The check list's first visit: asks for the wedding date (or, left blank,
// stores a provisional date a year ahead) and whether to start from the
// default tasks. It writes only the date; the check list reads the choice.

#include "framework/frmBase.h"

class frmCheckListIntro : public frmBase {
public:
    explicit frmCheckListIntro(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnNext(int value) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    // Presets the three boxes from the stored wedding date.
    void LoadWeddingDate();

    CString m_Day;
    CString m_Month;
    CString m_Year;
    bool m_AddDefaultItems = true; // "Yes (Recommended)"

private:
    bool StoreProvisionalDate();
    bool StoreWeddingDate();
};
