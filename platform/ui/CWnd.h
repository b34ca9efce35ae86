#pragma once
// A window: a borderless top-level window of the desktop. Input arrives as
// virtual handlers with the Windows meanings (client coordinates, virtual-key
// codes, MK_* flags); the operations keep the Windows behaviour the forms rely
// on: numeric timer ids, Invalidate that only schedules a repaint, dragging by
// whatever OnNcHitTest calls HTCAPTION, owned windows destroyed with their
// owner, and WM_SHOWWINDOW before a window appears or disappears.
//
// Mouse messages follow Windows: a double-click arrives as DOWN, UP, DBLCLK,
// UP, and a third click as DOWN again. Before each mouse message without a
// capture the window is asked OnNcHitTest; where it answers HTCAPTION, moves
// and presses are the window system's (a press starts moving the window) and
// reach no client handler.
//
// Windows live on the user-interface thread; no operation may be called from
// another thread.

#include "platform/ui/WinUser.h"

#include <functional>
#include <map>
#include <vector>

class CDC;
class QWidget;
class CWndWidget;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Z-order markers for SetWindowPos, as MFC names them.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // --- creation and destruction
    // A modeless window at rect (desktop pixels), hidden unless style has
    // WS_VISIBLE. The parent becomes the owner: an owned window stays above
    // its owner and is destroyed with it.
    BOOL Create(const CString& windowName, DWORD style, const RECT& rect, CWnd* parent = nullptr);
    BOOL CreateEx(DWORD exStyle, const CString& windowName, DWORD style, const RECT& rect, CWnd* parent = nullptr);
    // Destroys owned windows first, then OnDestroy, then the window, then
    // PostNcDestroy (which deletes the object when SetAutoDelete is on).
    virtual BOOL DestroyWindow();
    // Windows that the code creates with new and forgets: the object is
    // deleted right after its window is destroyed.
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND window); // null for a dead handle
    CWnd* GetParent() const { return m_owner; }
    CWnd* GetOwner() const { return m_owner; }
    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    // WS_EX_TOPMOST, WS_EX_TOOLWINDOW and WS_EX_APPWINDOW take effect at once.
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    // The window has no task-bar entry (tool window without WS_EX_APPWINDOW).
    bool IsToolWindow() const;

    // --- showing and placing (desktop pixels; window and client coincide)
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL EnableWindow(BOOL enable = TRUE); // returns TRUE when it was disabled
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // insertAfter: &wndTopMost, &wndNoTopMost, &wndTop, &wndBottom or null.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void BringWindowToTop();
    BOOL SetForegroundWindow();

    void SetWindowText(const CString& text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    // Icon from a numbered bitmap resource (LoadIcon); returns the previous one.
    HICON SetIcon(HICON icon, BOOL bigIcon);

    // --- painting
    // Schedules one repaint of the whole client area (several calls before
    // the paint give one OnPaint). With erase, OnEraseBkgnd runs first.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE); // null: the whole client area
    // Paints now when a repaint is pending.
    void UpdateWindow();
    // Runs action once the paint being handled has returned (or soon, when
    // called outside a paint), in the order given. For modal popups that a
    // form decides to open while it paints.
    void RunAfterPaint(std::function<void()> action);

    // --- timers: WM_TIMER with the numeric id; setting an id again restarts it
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    // Delivers one tick of timer id now, as if it had fired (for tests and
    // for callers that want a tick without waiting).
    void FireTimer(UINT_PTR id);

    // --- mouse, focus
    CWnd* SetCapture(); // returns the window that had the capture
    static CWnd* GetCapture();
    CWnd* SetFocus();   // returns the window that had the focus
    static CWnd* GetFocus();

    // --- the key being handled
    // The text the user's own keyboard layout produced for the key press that
    // OnKeyDown is handling ("é", "A", "€"); empty for keys that type nothing
    // (arrows, Tab, Enter, Backspace, Escape, Ctrl+letter). Valid during
    // OnKeyDown only.
    static CString GetTypedText();
    // The first character of GetTypedText, or 0.
    static wchar_t GetTypedChar();

    // Platform hook: the Qt widget behind the window, null without a window.
    QWidget* GetWidget() const;

    // MFC's public handle; null while there is no window.
    HWND m_hWnd = nullptr;

protected:
    // Handlers with the Windows meanings. Points are client coordinates
    // except where noted. The defaults do what DefWindowProc does.
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC); // default fills with the dialog colour
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonDblClk(UINT flags, CPoint point);
    // point in desktop coordinates, as WM_MOUSEWHEEL gives it.
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // Returns true when the key was used; the platform does nothing more
    // with it either way.
    virtual bool OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT virtualKey, UINT repeatCount, UINT flags);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnMove(int x, int y); // new client origin on the desktop
    virtual void OnClose();            // default: DestroyWindow
    virtual void OnDestroy();
    virtual void PostNcDestroy();      // default: delete this when auto-delete
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual LRESULT OnNcHitTest(CPoint point); // desktop point; default HTCLIENT

    // Creates the window for Create, CreateEx and the dialog creation.
    BOOL CreateWindowFor(DWORD exStyle, const CString& windowName, DWORD style, const RECT& rect, CWnd* owner);
    // Dialogs: a modal window blocks input to its owner; the owner of a
    // window created without one is the window last made active.
    static CWnd* DefaultOwner();

private:
    friend class CWndWidget;
    friend class CDialog;
    friend class CWinApp;

    void ApplyShow(int command, bool activate);
    // The window's rectangle in its own pixels (CWindowScale), following
    // the window system where it moved the window.
    CRect FormRect() const;
    void PlaceWidget(const CRect& formRect);
    void ReportMoveIfChanged();
    void NoteActivated();
    void SetTopMost(bool topMost);
    void ApplyTaskBarStyle();
    void ReleaseWindow(); // timers, capture, registration, the Qt window
    // At the end of the program: every window still open goes quietly
    // (no handlers), before the window system does.
    static void ReleaseAllWindows();

    CWndWidget* m_widget = nullptr;
    CWnd* m_owner = nullptr;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    HICON m_icon = nullptr;
    bool m_autoDelete = false;
    mutable CRect m_formRect; // as last placed, in the window's pixels
    bool m_hasReportedPos = false;
    POINT m_reportedPos;
    std::map<UINT_PTR, int> m_timers; // our id -> Qt timer id
};
