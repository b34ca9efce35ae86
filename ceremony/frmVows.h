#pragma once
// The vows ("VOWS"): the bride's or the groom's vows shown read-only beside
// their picture, a switch between the two, the composer, print and text
// export. The first visit to a plan stores a sample text for each.

#include "ceremony/frmPlannerScreen.h"

class frmVows : public frmPlannerScreen {
public:
    explicit frmVows(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    // Once per plan: marks the visit and, into an empty table, stores the
    // sample vows for each person. False when the writes failed.
    bool SeedVows();
    void LoadVowText();
    void Compose();
    void ShowHelp();
    void PrintVows();
    void PrintVowsToFile();
    // The switch button's place, edges included.
    static bool OnSwitch(CPoint point);

    CString m_WhoseVow; // "His" shows the groom's vows; anything else the bride's
    CString m_VowText;
    bool m_SwitchPressed = false;

private:
    CTextBox* TextBox();
    bool m_TutorialShown = false;
};
