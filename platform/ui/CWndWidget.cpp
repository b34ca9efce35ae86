#include "platform/ui/CWndWidget.h"

#include "platform/ui/CInputState.h"
#include "platform/ui/CKeyMap.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/CWindowScale.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinUser.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

int g_dispatchDepth = 0;
QPointer<CWndWidget> g_mouseTarget;
QPointer<CWndWidget> g_lastMouseWidget;

// Counts the handlers on the stack, so that no widget is deleted under one.
struct DispatchScope {
    DispatchScope() { ++g_dispatchDepth; }
    ~DispatchScope() { --g_dispatchDepth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// The widget handling a mouse message, for SetCursor.
struct MouseScope {
    explicit MouseScope(CWndWidget* w) : m_previous(g_mouseTarget)
    {
        g_mouseTarget = w;
        g_lastMouseWidget = w;
    }
    ~MouseScope() { g_mouseTarget = m_previous; }
    MouseScope(const MouseScope&) = delete;
    MouseScope& operator=(const MouseScope&) = delete;
    QPointer<CWndWidget> m_previous;
};

void NoteModifiers(Qt::KeyboardModifiers m)
{
    CInputState::NoteModifiers(m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
}

// Notes the key's effect on the modifier state; its virtual-key code.
UINT NoteKey(QKeyEvent* e, bool down, bool typesText)
{
    NoteModifiers(e->modifiers());
    UINT vk = CKeyMap::ToVirtualKey(e->key(), e->modifiers() & Qt::KeypadModifier, e->nativeScanCode(), typesText);
    CInputState::NoteKey(vk, down);
    return vk;
}

// A point of the desktop's (or of a widget's) in the window's pixels.
CPoint ToPoint(const QPointF& p)
{
    if (CWindowScale::Get() == 1.0) {
        QPoint q = p.toPoint();
        return CPoint(q.x(), q.y());
    }
    return CPoint(static_cast<int>(std::floor(p.x() / CWindowScale::Get())),
                  static_cast<int>(std::floor(p.y() / CWindowScale::Get())));
}

CPoint ToPoint(const QPoint& p)
{
    return CWindowScale::ToWindow(CPoint(p.x(), p.y()));
}

// The printable part of what a key press typed; control characters
// (Enter, Tab, Backspace, Escape, Ctrl+letter) type nothing.
CString Printable(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out += c;
    return CString(out);
}

} // namespace

CWndWidget::CWndWidget(CWnd* wnd, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_wnd(wnd)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CWndWidget::~CWndWidget() = default;

void CWndWidget::Dispose()
{
    m_wnd = nullptr;
    hide();
    if (g_dispatchDepth > 0)
        deleteLater();
    else
        delete this;
}

CWndWidget* CWndWidget::From(QWidget* widget) { return dynamic_cast<CWndWidget*>(widget); }

bool CWndWidget::InDispatch() { return g_dispatchDepth > 0; }

CWndWidget* CWndWidget::CursorTarget()
{
    if (g_mouseTarget)
        return g_mouseTarget;
    if (CWnd* capture = CWnd::GetCapture())
        return From(capture->GetWidget());
    return g_lastMouseWidget;
}

// --- painting

void CWndWidget::MarkDirty(const QRect& rect, bool erase)
{
    if (!isVisible())
        return; // shown windows paint in full anyway
    m_dirty += rect;
    m_needErase = m_needErase || erase;
    update(rect);
}

void CWndWidget::paintEvent(QPaintEvent* e)
{
    CWnd* w = m_wnd;
    if (!w)
        return;
    DispatchScope scope;
    QPointer<CWndWidget> self(this);
    m_inPaint = true;
    m_paintRect = e->rect();
    m_dirty = QRegion();
    if (m_needErase) {
        m_needErase = false;
        CPaintDC dc(w);
        w->OnEraseBkgnd(&dc);
    }
    if (self && m_wnd)
        w->OnPaint();
    if (!self)
        return;
    m_inPaint = false;
    if (!m_afterPaint.empty())
        PostAfterPaint();
}

void CWndWidget::QueueAfterPaint(std::function<void()> action)
{
    m_afterPaint.push_back(std::move(action));
    if (!m_inPaint)
        PostAfterPaint();
}

void CWndWidget::PostAfterPaint()
{
    if (m_afterPaintPosted || m_runningAfterPaint)
        return; // the running batch picks up what is added meanwhile
    m_afterPaintPosted = true;
    QMetaObject::invokeMethod(this, [this] { RunAfterPaint(); }, Qt::QueuedConnection);
}

void CWndWidget::RunAfterPaint()
{
    m_afterPaintPosted = false;
    m_runningAfterPaint = true;
    DispatchScope scope;
    QPointer<CWndWidget> self(this);
    // One at a time, in order: an action may run a modal loop, during which
    // later paints append theirs behind it.
    for (size_t i = 0; self && m_wnd && i < m_afterPaint.size(); ++i) {
        std::function<void()> action = std::move(m_afterPaint[i]);
        action();
    }
    if (!self)
        return;
    m_afterPaint.clear();
    m_runningAfterPaint = false;
}

// --- mouse

void CWndWidget::NoteMouse(QMouseEvent* e)
{
    NoteModifiers(e->modifiers());
    Qt::MouseButtons b = e->buttons();
    CInputState::NoteButtons(b & Qt::LeftButton, b & Qt::RightButton, b & Qt::MiddleButton);
    const CPoint g = ToPoint(e->globalPosition());
    CInputState::NotePointer(g.x, g.y);
    // Each mouse message starts from the window's own cursor, the arrow.
    if (cursor().shape() != Qt::ArrowCursor)
        setCursor(Qt::ArrowCursor);
}

void CWndWidget::BeginCaptionDrag(const QPoint& global)
{
    QWindow* window = windowHandle();
    if (window && window->startSystemMove())
        return;
    // No window manager to move it (offscreen, a bare X server): move it
    // ourselves while the button is down.
    m_manualDrag = true;
    m_dragOffset = global - geometry().topLeft();
}

void CWndWidget::mousePressEvent(QMouseEvent* e) { HandleMouse(e); }
// Qt sends press, release, double-click, release for a double click:
// Windows' DOWN, UP, DBLCLK, UP.
void CWndWidget::mouseDoubleClickEvent(QMouseEvent* e) { HandleMouse(e); }
void CWndWidget::mouseReleaseEvent(QMouseEvent* e) { HandleMouse(e); }
void CWndWidget::mouseMoveEvent(QMouseEvent* e) { HandleMouse(e); }

void CWndWidget::HandleMouse(QMouseEvent* e)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    MouseScope mouse(this);
    QPointer<CWndWidget> self(this);
    NoteMouse(e);
    CWnd* w = m_wnd;
    const QEvent::Type type = e->type();
    const QPoint global = e->globalPosition().toPoint();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (press) {
        m_nonClientPress = false;
        m_manualDrag = false;
    } else if (type == QEvent::MouseButtonRelease && (m_nonClientPress || m_manualDrag)) {
        m_nonClientPress = false;
        m_manualDrag = false;
        return; // the window system's press, the window system's release
    } else if (type == QEvent::MouseMove && m_manualDrag) {
        const CPoint origin = ToPoint(global - m_dragOffset);
        w->SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // Without a capture the window says where the pointer is; outside the
    // client area the message is a non-client one.
    LRESULT hit = CWnd::GetCapture() ? HTCLIENT : w->OnNcHitTest(ToPoint(e->globalPosition()));
    if (!self || !m_wnd)
        return;
    if (hit != HTCLIENT) {
        m_nonClientPress = press;
        if (hit == HTCAPTION && type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton)
            BeginCaptionDrag(global);
        return;
    }
    const UINT flags = CInputState::MouseFlags();
    const CPoint point = ToPoint(e->position());
    const bool left = e->button() == Qt::LeftButton;
    const bool right = e->button() == Qt::RightButton;
    const bool middle = e->button() == Qt::MiddleButton;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (left)
            w->OnLButtonDown(flags, point);
        else if (right)
            w->OnRButtonDown(flags, point);
        else if (middle)
            w->OnMButtonDown(flags, point);
        break;
    case QEvent::MouseButtonDblClick:
        if (left)
            w->OnLButtonDblClk(flags, point);
        else if (middle)
            w->OnMButtonDblClk(flags, point);
        break;
    case QEvent::MouseButtonRelease:
        if (left)
            w->OnLButtonUp(flags, point);
        else if (right)
            w->OnRButtonUp(flags, point);
        break;
    default: w->OnMouseMove(flags, point); break;
    }
}

void CWndWidget::wheelEvent(QWheelEvent* e)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    NoteModifiers(e->modifiers());
    const int notches = m_wheel.Add(e->angleDelta().y());
    const short step = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
    const CPoint g = ToPoint(e->globalPosition());
    QPointer<CWndWidget> self(this);
    for (int i = 0; i < std::abs(notches) && self && m_wnd; ++i)
        m_wnd->OnMouseWheel(CInputState::MouseFlags(), step, g);
}

// --- keys

void CWndWidget::keyPressEvent(QKeyEvent* e)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    CString typed = Printable(e->text());
    UINT vk = NoteKey(e, true, !typed.IsEmpty());
    if (vk == 0)
        return;
    UINT flags = (e->nativeScanCode() & 0xFF) | (e->isAutoRepeat() ? 0x4000u : 0u);
    // Saved and restored: the handler may run a modal loop with keys of its own.
    CString outer = CInputState::TypedText();
    CInputState::SetTypedText(typed);
    m_wnd->OnKeyDown(vk, 1, flags);
    CInputState::SetTypedText(outer);
}

void CWndWidget::keyReleaseEvent(QKeyEvent* e)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    UINT vk = NoteKey(e, false, !Printable(e->text()).IsEmpty());
    if (vk == 0)
        return;
    m_wnd->OnKeyUp(vk, 1, (e->nativeScanCode() & 0xFF) | 0xC000u);
}

bool CWndWidget::focusNextPrevChild(bool)
{
    return false; // Tab and Shift+Tab are keys for the window
}

// --- focus, activation, placement, closing, timers

void CWndWidget::focusInEvent(QFocusEvent*)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    m_wnd->OnSetFocus(nullptr);
}

void CWndWidget::focusOutEvent(QFocusEvent*)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    CWnd* next = CWnd::GetFocus();
    m_wnd->OnKillFocus(next == m_wnd ? nullptr : next);
}

void CWndWidget::moveEvent(QMoveEvent*)
{
    if (!m_wnd)
        return;
    DispatchScope scope;
    m_wnd->ReportMoveIfChanged();
}

void CWndWidget::closeEvent(QCloseEvent* e)
{
    // The window manager's close asks the window, as WM_CLOSE does.
    e->ignore();
    if (!m_wnd)
        return;
    DispatchScope scope;
    m_wnd->OnClose();
}

void CWndWidget::timerEvent(QTimerEvent* e)
{
    if (!m_wnd)
        return;
    for (const auto& [id, qtId] : m_wnd->m_timers)
        if (qtId == e->timerId()) {
            DispatchScope scope;
            UINT_PTR ourId = id; // the handler may change the timers
            m_wnd->OnTimer(ourId);
            return;
        }
    QWidget::timerEvent(e);
}

bool CWndWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && m_wnd)
        m_wnd->NoteActivated();
    if (e->type() == QEvent::Leave)
        m_wheel.Reset(); // part of a notch never carries over to the next visit
    return QWidget::event(e);
}
