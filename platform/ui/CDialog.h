#pragma once
// A dialog: a window made from a dialog template. The program's templates
// (129, 500, 1042) are bare borderless windows without controls, so only the
// id is kept. OnInitDialog runs once each time the window is created, before
// it is shown.
//
// Modal: DoModal creates the window, shows it, runs a nested event loop
// until EndDialog and returns EndDialog's value; the window is destroyed on
// the way out (the object stays, unless it deletes itself on destruction).
// While it runs, its owner (the parent given, or the window last made
// active) takes no mouse or key input. A loop that ends without EndDialog
// (the whole program quitting) returns 0.
// Modeless: Create(templateId, parent), then ShowWindow.
//
// Enter and Escape reach OnOK and OnCancel, as the dialog manager sends
// IDOK and IDCANCEL, unless a derived dialog handles its keys itself.

#include "platform/ui/CWnd.h"

class QEventLoop;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    UINT GetTemplateId() const { return m_templateId; }

    virtual int DoModal();
    // Modeless creation; OnInitDialog runs inside. Hidden until ShowWindow.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog with result (it returns from DoModal once the
    // handler that called this returns); hides a modeless one.
    void EndDialog(int result);
    BOOL DestroyWindow() override; // also ends a running modal loop
    bool IsModalRunning() const { return m_loop != nullptr; }
    // The innermost dialog whose DoModal is running, or null.
    static CDialog* GetRunningModal();

protected:
    virtual BOOL OnInitDialog(); // returns TRUE
    virtual void OnOK();         // EndDialog(IDOK)
    virtual void OnCancel();     // EndDialog(IDCANCEL)
    bool OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;
    void OnClose() override;     // OnCancel, as the dialog manager does
    // A dialog that deletes itself waits until its DoModal has returned.
    void PostNcDestroy() override;

    // The extended styles of the dialog's template (WS_EX_TOOLWINDOW,
    // WS_EX_APPWINDOW), given before the window is made.
    void SetTemplateExStyle(DWORD exStyle) { m_templateExStyle = exStyle; }
    // Called in OnInitDialog: DoModal runs the loop without showing the
    // window, for a program started hidden that shows itself later.
    void SetStartHidden(bool hidden) { m_startHidden = hidden; }

    CWnd* m_pParentWnd = nullptr;

private:
    BOOL CreateDialogWindow(CWnd* parent);

    UINT m_templateId;
    DWORD m_templateExStyle = 0;
    bool m_startHidden = false;
    QEventLoop* m_loop = nullptr;
    int m_modalResult = 0;
    bool m_endRequested = false;
    bool m_deleteAfterModal = false;
};
