/*
 * Implements the window object over a frameless Qt widget (CWndWidget). Creation registers each
 * window under a serial handle in a file-wide map, and destruction walks that map to take owned
 * windows down first, then drops capture, activation, timers and registration before disposing of
 * the widget. Placement keeps a rectangle in the window's own pixels (m_formRect), converts it to
 * desktop pixels through CWindowScale for the widget, and reads back moves the window system made;
 * OnMove fires only when the origin really changes. The capture, the last active window and the
 * handle counter are shared by all windows. Most operations need a created window and otherwise
 * return FALSE, a zero rectangle or nothing.
 */
#include "platform/ui/CWnd.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CBitmap.h"
#include "platform/ui/CInputState.h"
#include "platform/ui/CWindowScale.h"
#include "platform/ui/CWndWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Live windows by handle. Handles are serial numbers, never reused.
std::map<std::uintptr_t, CWnd*>& LiveWindows()
{
    // Built on first call, so it exists whenever any window is created or released.
    static std::map<std::uintptr_t, CWnd*> windows;
    return windows;
}
// Starts at 1 so no window gets the null handle; because it only counts up, a handle kept after
// its window died finds nothing in FromHandle.
std::uintptr_t g_nextHandle = 1;
// The window holding the mouse capture, or null; cleared by ReleaseCapture, which ReleaseWindow
// calls for the capturing window.
CWnd* g_capture = nullptr;
// DefaultOwner starts from here, and ReleaseWindow hands it back to the owner when this window
// goes.
CWnd* g_lastActive = nullptr;

// The dialog face colour that DefWindowProc erases with.
constexpr COLORREF kFaceColour = RGB(240, 240, 240);

// The offscreen platform (tests) has no stacking order and no pointer to
// grab, and says so on every call.
bool HasWindowSystem()
{
    // Evaluated once, on the first call, and cached for the rest of the run.
    static const bool has = QGuiApplication::platformName() != QLatin1String("offscreen");
    return has;
}

void Raise(QWidget* widget)
{
    if (HasWindowSystem())
        widget->raise();
}

void GrabMouse(QWidget* widget, bool grab)
{
    if (!HasWindowSystem())
        return;
    if (grab)
        widget->grabMouse();
    else
        widget->releaseMouse();
}

// Returns a copy rather than looping over the map at the call site, because destroying or
// releasing an owned window erases map entries while the caller is still iterating. Scans every
// live window.
std::vector<CWnd*> OwnedBy(const CWnd* owner)
{
    std::vector<CWnd*> owned;
    for (const auto& [handle, wnd] : LiveWindows())
        if (wnd->GetOwner() == owner)
            owned.push_back(wnd);
    return owned;
}

} // namespace

// Only their addresses matter: SetWindowPos compares insertAfter against them, and they never get
// a window.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Destroyed with its window still open: no handler of a derived class
    // can run any more, so only the window itself goes.
    if (m_hWnd) {
        // Owned windows are still complete objects, so they go through DestroyWindow with their
        // own handlers.
        for (CWnd* owned : OwnedBy(this))
            owned->DestroyWindow();
        ReleaseWindow();
    }
}

// --- creation and destruction

BOOL CWnd::CreateWindowFor(DWORD exStyle, const CString& windowName, DWORD style, const RECT& rect, CWnd* owner)
{
    // A second create on a live window fails, as does any creation before the QApplication exists.
    if (m_hWnd || !qApp)
        return FALSE;
    m_owner = owner;
    // WS_VISIBLE is kept out, so the window starts hidden and CreateEx's ShowWindow sees a real
    // change and runs OnShowWindow.
    m_style = style & ~WS_VISIBLE;
    m_exStyle = exStyle;
    // The owner's widget becomes the Qt parent, keeping the owned window above it; ReleaseWindow
    // detaches such children before disposal.
    m_widget = new CWndWidget(this, owner ? owner->m_widget : nullptr);
    if (exStyle & WS_EX_TOPMOST)
        m_widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ApplyTaskBarStyle();
    // Width and height are clamped to at least 1: a rect of 0,0,0,0 gives a 1x1 window at 0,0.
    PlaceWidget(CRect(rect.left, rect.top, rect.left + std::max(1, static_cast<int>(rect.right - rect.left)),
                      rect.top + std::max(1, static_cast<int>(rect.bottom - rect.top))));
    m_widget->setWindowTitle(windowName.q());
    if (style & WS_DISABLED)
        m_widget->setEnabled(false);
    std::uintptr_t handle = g_nextHandle++;
    LiveWindows()[handle] = this;
    m_hWnd = reinterpret_cast<HWND>(handle);
    // Creation places the window without a WM_MOVE the code would see.
    m_reportedPos.x = rect.left;
    m_reportedPos.y = rect.top;
    // With the creation origin recorded, a later ReportMoveIfChanged at the same origin sends no
    // OnMove.
    m_hasReportedPos = true;
    return TRUE;
}

BOOL CWnd::Create(const CString& windowName, DWORD style, const RECT& rect, CWnd* parent)
{
    return CreateEx(0, windowName, style, rect, parent);
}

BOOL CWnd::CreateEx(DWORD exStyle, const CString& windowName, DWORD style, const RECT& rect, CWnd* parent)
{
    if (!CreateWindowFor(exStyle, windowName, style, rect, parent))
        return FALSE;
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    for (CWnd* owned : OwnedBy(this))
        owned->DestroyWindow();
    if (m_widget && m_widget->isVisible())
        m_widget->hide();
    // OnDestroy runs while m_hWnd and the widget are still valid; owned windows are already gone.
    OnDestroy();
    ReleaseWindow();
    // Nothing after this call may touch a member, hence the return straight away.
    PostNcDestroy(); // may delete this
    return TRUE;
}

void CWnd::ReleaseWindow()
{
    // ReleaseCapture reaches the widget through GetWidget, so it must run before m_widget is
    // cleared.
    if (g_capture == this)
        ReleaseCapture();
    if (g_lastActive == this) {
        // The owner becomes active again, as on Windows when an owned
        // window (a popup) goes.
        g_lastActive = m_owner;
        if (m_owner && m_owner->IsWindowVisible())
            m_owner->m_widget->activateWindow();
    }
    // Qt timers belong to the widget and are stopped before it goes.
    for (const auto& [id, qtId] : m_timers)
        m_widget->killTimer(qtId);
    m_timers.clear();
    // On the ReleaseAllWindows path owned windows can still be live, so they must not keep a
    // pointer to this object.
    for (CWnd* owned : OwnedBy(this))
        owned->m_owner = nullptr;
    LiveWindows().erase(reinterpret_cast<std::uintptr_t>(m_hWnd));
    m_hWnd = nullptr;
    // Taken out of m_widget first, so nothing reached through this window while the widget is
    // disposed finds it.
    CWndWidget* widget = m_widget;
    m_widget = nullptr;
    // Owned windows are gone already; their widgets must not go with ours.
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow())
            w->setParent(nullptr);
    // Dispose deletes the widget at once, or later through deleteLater when a handler is still on
    // the stack.
    widget->Dispose();
    m_hasReportedPos = false;
}

void CWnd::ReleaseAllWindows()
{
    // Each ReleaseWindow erases its own entry, so the loop ends; begin is re-read because
    // releasing may erase other entries too. No OnDestroy or PostNcDestroy runs, so auto-delete
    // objects are not deleted.
    while (!LiveWindows().empty())
        LiveWindows().begin()->second->ReleaseWindow();
}

void CWnd::PostNcDestroy()
{
    if (m_autoDelete)
        delete this;
}

CWnd* CWnd::FromHandle(HWND window)
{
    auto it = LiveWindows().find(reinterpret_cast<std::uintptr_t>(window));
    return it == LiveWindows().end() ? nullptr : it->second;
}

BOOL IsWindow(HWND window) { return CWnd::FromHandle(window) != nullptr; }

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    DWORD before = m_exStyle;
    // Only bits that actually change act. Example: going from WS_EX_TOOLWINDOW to WS_EX_APPWINDOW
    // flips both bits, so ApplyTaskBarStyle runs while SetTopMost does not. The flags argument is
    // ignored.
    m_exStyle = (m_exStyle & ~remove) | add;
    if ((before ^ m_exStyle) & WS_EX_TOPMOST)
        SetTopMost(m_exStyle & WS_EX_TOPMOST);
    if ((before ^ m_exStyle) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW))
        ApplyTaskBarStyle();
    return TRUE;
}

// A tool window without the application-window style gets no task-bar
// entry, as on Windows; the window system learns it from the tool type.
void CWnd::ApplyTaskBarStyle()
{
    if (!m_widget)
        return;
    bool tool = (m_exStyle & WS_EX_TOOLWINDOW) && !(m_exStyle & WS_EX_APPWINDOW);
    // setWindowFlags hides the widget, so nothing is done when the type already matches.
    if (m_widget->windowType() == (tool ? Qt::Tool : Qt::Window))
        return;
    bool visible = m_widget->isVisible();
    // Only the type bits are replaced; frameless and stays-on-top are kept.
    Qt::WindowFlags flags = m_widget->windowFlags() & ~Qt::WindowType_Mask;
    m_widget->setWindowFlags(flags | (tool ? Qt::Tool : Qt::Window));
    if (visible)
        m_widget->show();
}

bool CWnd::IsToolWindow() const
{
    return m_widget && m_widget->windowType() == Qt::Tool;
}

QWidget* CWnd::GetWidget() const { return m_widget; }

CWnd* CWnd::DefaultOwner()
{
    // Walks up the owner chain from the last active window and returns the first visible one: a
    // hidden popup whose owner is shown gives that owner.
    for (CWnd* wnd = g_lastActive; wnd; wnd = wnd->m_owner)
        if (wnd->IsWindowVisible())
            return wnd;
    return nullptr;
}

void CWnd::NoteActivated() { g_lastActive = this; }

// --- showing and placing

void CWnd::ApplyShow(int command, bool activate)
{
    bool show = command != SW_HIDE;
    // OnShowWindow runs only on a real change: SW_SHOW on a shown window skips it.
    if (show != static_cast<bool>(IsWindowVisible())) {
        // WM_SHOWWINDOW comes before the change: the window may place itself.
        OnShowWindow(show ? TRUE : FALSE, 0);
        // The handler may have destroyed the window.
        if (!m_widget)
            return;
    }
    switch (command) {
    // Hiding and minimising return before the activation below.
    case SW_HIDE: m_widget->hide(); return;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: m_widget->showMinimized(); return;
    case SW_RESTORE:
    case SW_SHOWNORMAL: m_widget->showNormal(); break;
    default: m_widget->show(); break;
    }
    // SW_SHOWNA and SW_SHOWNOACTIVATE show without raising or activating.
    if (activate && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE) {
        Raise(m_widget);
        m_widget->activateWindow();
        NoteActivated();
    }
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_widget)
        return FALSE;
    // Returns the visibility before the call, as Windows' ShowWindow does.
    BOOL wasVisible = IsWindowVisible();
    ApplyShow(command, true);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_widget && m_widget->isVisible(); }

BOOL CWnd::IsIconic() const { return m_widget && m_widget->isMinimized(); }

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget)
        return FALSE;
    BOOL wasDisabled = !m_widget->isEnabled();
    m_widget->setEnabled(enable != FALSE);
    // Keeps WS_DISABLED in m_style in step with the widget, so GetStyle reports it.
    m_style = enable ? (m_style & ~WS_DISABLED) : (m_style | WS_DISABLED);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_widget && m_widget->isEnabled(); }

// The desktop's rectangle of a window's: its edges to the nearest, so that
// a window inside the screen's area in window pixels is inside it on the
// desktop too.
static QRect ToDesktop(const CRect& r)
{
    const int left = CWindowScale::ToDesktop(r.left);
    const int top = CWindowScale::ToDesktop(r.top);
    return QRect(left, top, std::max(1, CWindowScale::ToDesktop(r.right) - left),
                 std::max(1, CWindowScale::ToDesktop(r.bottom) - top));
}

void CWnd::PlaceWidget(const CRect& formRect)
{
    m_formRect = formRect;
    const QRect g = ToDesktop(formRect);
    // Skipped when unchanged, so no needless move or resize events reach the widget.
    if (g != m_widget->geometry())
        m_widget->setGeometry(g);
}

CRect CWnd::FormRect() const
{
    if (!m_widget)
        return CRect();
    // A move of the window system's (a drag) is taken back in window pixels.
    const QRect g = m_widget->geometry();
    const QRect placed = ToDesktop(m_formRect);
    // A different top-left means the window system moved the widget: the origin is converted back
    // and the size kept.
    if (g.topLeft() != placed.topLeft()) {
        const CPoint at = CWindowScale::ToWindow(CPoint(g.x(), g.y()));
        m_formRect = CRect(at.x, at.y, at.x + m_formRect.Width(), at.y + m_formRect.Height());
    }
    // At scale 1 desktop and window pixels are the same, so a resize by the window system is taken
    // over too; at other scales the size is kept.
    if (CWindowScale::Get() == 1.0 && g.size() != placed.size())
        m_formRect = CRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
    return m_formRect;
}

void CWnd::ReportMoveIfChanged()
{
    if (!m_widget)
        return;
    const CRect placed = FormRect();
    const CPoint pos(placed.left, placed.top);
    // Reports only a changed origin: SetWindowPos with SWP_NOMOVE sends no OnMove.
    if (m_hasReportedPos && m_reportedPos.x == pos.x && m_reportedPos.y == pos.y)
        return;
    m_hasReportedPos = true;
    m_reportedPos.x = pos.x;
    m_reportedPos.y = pos.y;
    OnMove(pos.x, pos.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    // Goes through SetWindowPos without touching z-order or activation.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::SetTopMost(bool topMost)
{
    // The style bit changes even without a widget, so GetExStyle reflects the request.
    m_exStyle = topMost ? (m_exStyle | WS_EX_TOPMOST) : (m_exStyle & ~WS_EX_TOPMOST);
    if (!m_widget || m_widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost)
        return;
    // Changing window flags hides a Qt window; show it again as it was.
    bool visible = m_widget->isVisible();
    m_widget->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (visible)
        m_widget->show();
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    if (!m_widget)
        return FALSE;
    // Without SWP_NOZORDER, a null insertAfter or &wndTop raises the window.
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == &wndTopMost)
            SetTopMost(true);
        else if (insertAfter == &wndNoTopMost)
            SetTopMost(false);
        else if (insertAfter == &wndBottom)
            m_widget->lower();
        else
            Raise(m_widget);
    }
    // Starts from the current rectangle, so a drag by the window system is kept for whatever flags
    // leave unchanged; sizes are clamped to at least 1.
    CRect g = FormRect();
    if (!(flags & SWP_NOMOVE))
        g.OffsetRect(x - g.left, y - g.top);
    if (!(flags & SWP_NOSIZE)) {
        g.right = g.left + std::max(1, width);
        g.bottom = g.top + std::max(1, height);
    }
    PlaceWidget(g);
    ReportMoveIfChanged();
    // OnMove may have destroyed the window.
    if (!m_widget)
        return TRUE;
    if (flags & SWP_SHOWWINDOW)
        ApplyShow(SW_SHOW, !(flags & SWP_NOACTIVATE));
    else if (flags & SWP_HIDEWINDOW)
        ApplyShow(SW_HIDE, false);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    *rect = RECT();
    if (m_widget)
        *rect = FormRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    *rect = RECT();
    if (m_widget)
        *rect = CRect(0, 0, FormRect().Width(), FormRect().Height());
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (!m_widget)
        return;
    // With no frame, the client origin is the window's top-left.
    const CRect placed = FormRect();
    const CPoint origin(placed.left, placed.top);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!m_widget)
        return;
    const CRect placed = FormRect();
    const CPoint origin(placed.left, placed.top);
    CRect r(*rect);
    r.OffsetRect(origin.x, origin.y);
    *rect = r;
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!m_widget)
        return;
    const CRect placed = FormRect();
    const CPoint origin(placed.left, placed.top);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!m_widget)
        return;
    const CRect placed = FormRect();
    const CPoint origin(placed.left, placed.top);
    CRect r(*rect);
    r.OffsetRect(-origin.x, -origin.y);
    *rect = r;
}

void CWnd::BringWindowToTop()
{
    if (!m_widget)
        return;
    Raise(m_widget);
    m_widget->activateWindow();
    NoteActivated();
}

BOOL CWnd::SetForegroundWindow()
{
    if (!m_widget)
        return FALSE;
    BringWindowToTop();
    return TRUE;
}

void CWnd::SetWindowText(const CString& text)
{
    if (m_widget)
        m_widget->setWindowTitle(text.q());
}

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

CString CWnd::GetWindowText() const { return m_widget ? CString(m_widget->windowTitle()) : CString(); }

HICON CWnd::SetIcon(HICON icon, BOOL)
{
    HICON previous = m_icon;
    m_icon = icon;
    if (m_widget && icon) {
        CBitmap bitmap;
        // The handle is the resource number that LoadIcon packed into it; when the bitmap fails to
        // load, the widget keeps its icon but m_icon still changes.
        if (bitmap.LoadBitmap(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(icon))))
            m_widget->setWindowIcon(QIcon(QPixmap::fromImage(bitmap.GetImage())));
    }
    return previous;
}

// The instance is ignored; the resource number itself serves as the handle.
HICON LoadIcon(HINSTANCE, UINT resourceId) { return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(resourceId)); }

// --- painting

void CWnd::Invalidate(BOOL erase)
{
    // MarkDirty ignores hidden windows; they paint in full when shown.
    if (m_widget)
        m_widget->MarkDirty(m_widget->rect(), erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    if (!m_widget)
        return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    // Widened by a desktop pixel where the scale rounds the edges.
    const int margin = CWindowScale::Get() == 1.0 ? 0 : 1;
    const int left = CWindowScale::ToDesktop(rect->left) - margin;
    const int top = CWindowScale::ToDesktop(rect->top) - margin;
    m_widget->MarkDirty(QRect(left, top, CWindowScale::ToDesktop(rect->right) + margin - left,
                              CWindowScale::ToDesktop(rect->bottom) + margin - top),
                        erase != FALSE);
}

void CWnd::UpdateWindow()
{
    // Skipped during a paint so paintEvent is not entered again.
    if (m_widget && m_widget->UpdatePending() && !m_widget->InPaint())
        m_widget->repaint();
}

void CWnd::RunAfterPaint(std::function<void()> action)
{
    if (m_widget)
        m_widget->QueueAfterPaint(std::move(action));
}

// --- timers

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*)
{
    if (!m_widget)
        return 0;
    // Killing first makes setting an id again restart it with the new interval.
    KillTimer(id);
    // Windows raises intervals below 10 ms to 10 ms.
    int qtId = m_widget->startTimer(static_cast<int>(std::max(elapseMs, 10u)));
    // Qt returns 0 when it could not start a timer.
    if (qtId == 0)
        return 0;
    m_timers[id] = qtId;
    // Returns the caller's id, never the Qt one. An elapse of 0 ms runs at 10 ms.
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return FALSE;
    if (m_widget)
        m_widget->killTimer(it->second);
    m_timers.erase(it);
    return TRUE;
}

void CWnd::FireTimer(UINT_PTR id)
{
    // Needs a live window, not a running timer.
    if (m_hWnd)
        OnTimer(id);
}

// --- mouse and focus

CWnd* CWnd::SetCapture()
{
    CWnd* previous = g_capture;
    // The previous holder's grab is dropped unless it is this window.
    if (previous && previous != this && previous->m_widget)
        GrabMouse(previous->m_widget, false);
    g_capture = m_widget ? this : nullptr;
    // Only a visible widget is grabbed; a hidden one still holds the capture as far as GetCapture
    // is concerned.
    if (m_widget && m_widget->isVisible())
        GrabMouse(m_widget, true);
    return previous;
}

CWnd* CWnd::GetCapture() { return g_capture; }

BOOL ReleaseCapture()
{
    CWnd* capture = g_capture;
    g_capture = nullptr;
    if (capture && capture->GetWidget())
        GrabMouse(capture->GetWidget(), false);
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (m_widget) {
        m_widget->activateWindow();
        m_widget->setFocus(Qt::OtherFocusReason);
        NoteActivated();
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    // Only a focused CWndWidget counts; other focus widgets give null.
    CWndWidget* widget = CWndWidget::From(QApplication::focusWidget());
    return widget ? widget->Wnd() : nullptr;
}

CString CWnd::GetTypedText() { return CInputState::TypedText(); }

wchar_t CWnd::GetTypedChar()
{
    const CString& text = CInputState::TypedText();
    // The first UTF-16 unit of the typed text.
    return text.IsEmpty() ? 0 : text.GetAt(0);
}

// --- default handlers: what DefWindowProc does

void CWnd::OnPaint() {}

BOOL CWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // Returning TRUE tells the caller the background is erased.
    pDC->FillSolidRect(&client, kFaceColour);
    return TRUE;
}

void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnMButtonDown(UINT, CPoint) {}
void CWnd::OnMButtonDblClk(UINT, CPoint) {}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
bool CWnd::OnKeyDown(UINT, UINT, UINT) { return false; }
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnMove(int, int) {}
// The widget's closeEvent routes the window manager's close here.
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnDestroy() {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
// HTCLIENT sends every mouse message to the client handlers.
LRESULT CWnd::OnNcHitTest(CPoint) { return HTCLIENT; }
