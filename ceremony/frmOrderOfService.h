#pragma once
// The order of service ("ORDEROFSERVICE"): the composed text shown read-only
// in a framed panel, composed in its own popup, printed formatted and
// written to a text file.

#include "ceremony/frmPlannerScreen.h"

class frmOrderOfService : public frmPlannerScreen {
public:
    explicit frmOrderOfService(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnDestroy() override;

    // The switcher's loader: the text is loaded with the window.
    void Refresh() { Invalidate(FALSE); }
    void LoadText();
    // Stores the shown text; false when the write failed.
    bool SaveText();
    void Compose();
    void ShowHelp();
    void PrintOrderOfService();
    void PrintOrderOfServiceToFile();

    CString m_OrderOfServiceText;

private:
    CTextBox* TextBox();
    void ShowText(const CString& text);
    bool m_TutorialShown = false;
};
