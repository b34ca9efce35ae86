#pragma once
// The order of service ("ORDEROFSERVICE"): the composed text shown read-only
// in a framed panel, composed in its own popup, printed formatted and
// written to a text file.

#include "framework/frmBase.h"

class frmHyperHelp;

class frmOrderOfService : public frmBase {
public:
    explicit frmOrderOfService(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;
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
    frmHyperHelp* m_HelpWindow = nullptr;

private:
    CTextBox* TextBox();
    void ShowText(const CString& text);
    bool m_TutorialShown = false;
};
