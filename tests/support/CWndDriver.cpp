/*
 * Drives a window as a user would: mouse and key events enter through Qt's window-system entry
 * points, stamped from one shared clock so that Qt itself judges double clicks, while wheel and
 * leave events go straight to the widget. Each input first resolves the window through Window().
 * Grab copies the shown pixels into a CWndImage, and the loop helpers and modal watches let a test
 * wait for paints, timers and dialogs whose DoModal blocks the caller.
 */
#include "tests/support/CWndDriver.h"

#include "platform/ui/CWindowScale.h"

#include "platform/ui/CKeyMap.h"
#include "platform/ui/CWinApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <limits>

// The window system's input entry points that Qt's own test library uses.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace {

// Input timestamps: one clock for all windows, as double-clicks are judged
// across events. Separate clicks are set far apart.
int g_clock = 100000;
// Where the last mouse event put the pointer on the screen.
QPointF g_pointer(-1, -1);
// Gap set before and after each click, far beyond a double-click interval, so two Click calls in a
// row stay two single clicks.
constexpr int kApart = 5000;

// Only shift and control carry over: MK_SHIFT | MK_CONTROL gives ShiftModifier | ControlModifier,
// and any other bit is dropped.
Qt::KeyboardModifiers ToQt(UINT modifiers)
{
    Qt::KeyboardModifiers m;
    if (modifiers & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (modifiers & MK_CONTROL)
        m |= Qt::ControlModifier;
    return m;
}

} // namespace

// --- image

CWndImage::CWndImage(int width, int height, std::vector<COLORREF> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels))
{
}

// Pixels are stored row by row, so in a 300-wide image (5, 2) is element 2 * 300 + 5 = 605; a
// point outside the image gives CLR_INVALID.
COLORREF CWndImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

// Right and bottom edges are exclusive, so CRect(0, 0, 10, 10) tests 100 pixels.
int CWndImage::CountColour(const CRect& r, COLORREF colour) const
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += Pixel(x, y) == colour;
    return n;
}

// Dark means every channel is below 0x80: RGB(0x7F, 0x7F, 0x7F) counts, RGB(0x80, 0, 0) does not,
// and pixels outside the image never count.
int CWndImage::CountDark(const CRect& r) const
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = Pixel(x, y);
            n += c != CLR_INVALID && GetRValue(c) < 0x80 && GetGValue(c) < 0x80 && GetBValue(c) < 0x80;
        }
    return n;
}

// Channels are split and rebuilt with qRgb because a COLORREF and a QRgb order their bytes
// differently; the result is that of QImage::save.
bool CWndImage::SavePng(const std::string& path) const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            COLORREF c = Pixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return image.save(QString::fromStdString(path), "PNG");
}

// --- driver

CWndDriver::CWndDriver(CWnd* wnd)
{
    EnsureApp();
    SetWindow(wnd);
}

void CWndDriver::SetWindow(CWnd* wnd)
{
    m_wnd = wnd;
    m_handle = wnd ? wnd->GetSafeHwnd() : nullptr;
}

CWnd* CWndDriver::Window() const
{
    if (!m_handle && m_wnd)
        m_handle = m_wnd->GetSafeHwnd(); // created after SetWindow
    // When FromHandle no longer gives back this same object, as after the window is destroyed, the
    // result is null and input to it stops.
    return m_handle && CWnd::FromHandle(m_handle) == m_wnd ? m_wnd : nullptr;
}

void CWndDriver::EnsureApp()
{
    if (CWinApp::Instance())
        return;
    // The 0 keeps a platform already chosen in the environment, else Qt runs offscreen with no
    // display; QApplication keeps references to argc and argv, hence the statics.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "orvanta-test";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: destroying Qt during static
    // destruction would outlive parts of Qt itself.
    new CWinApp(argc, argv);
}

CPoint CWndDriver::ToScreen(CPoint client) const
{
    CPoint p = client;
    if (CWnd* wnd = Window())
        wnd->ClientToScreen(&p);
    return p;
}

void CWndDriver::SendMouse(CPoint screen, int button, int eventType, UINT modifiers)
{
    CWnd* wnd = Window();
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    auto type = static_cast<QEvent::Type>(eventType);
    if (!window || !widget->isVisible()) {
        // A release after the press closed the window goes elsewhere.
        if (type != QEvent::MouseButtonRelease)
            ADD_FAILURE() << "mouse input to a window that is not shown";
        return;
    }
    // m_buttons keeps every button still down, as Qt wants the whole button state with each event:
    // press left then right gives Left | Right.
    auto qtButton = static_cast<Qt::MouseButton>(button);
    if (type == QEvent::MouseButtonPress)
        m_buttons |= static_cast<unsigned>(qtButton);
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~static_cast<unsigned>(qtButton);
    // The windows' pixels on the desktop, at the windows' own scale.
    QPointF global(CWindowScale::ToDesktop(screen.x), CWindowScale::ToDesktop(screen.y));
    g_pointer = global;
    QPointF local = global - QPointF(widget->geometry().topLeft());
    // Each event takes the next clock tick, so a press and its release are 1 ms apart.
    qt_handleMouseEvent(window, local, global, Qt::MouseButtons(static_cast<int>(m_buttons)), qtButton, type,
                        ToQt(modifiers), ++g_clock);
}

void CWndDriver::MouseMove(CPoint client, UINT modifiers) { MouseMoveOnScreen(ToScreen(client), modifiers); }

void CWndDriver::MouseMoveOnScreen(CPoint screen, UINT modifiers)
{
    // The window system drops a move to where the pointer already is (a new
    // window opened under it): the hand moves off and back, as a user's would.
    if (g_pointer == QPointF(CWindowScale::ToDesktop(screen.x), CWindowScale::ToDesktop(screen.y)))
        SendMouse(CPoint(screen.x + 1, screen.y), Qt::NoButton, QEvent::MouseMove, modifiers);
    // With the pointer already at screen point (100, 50), the window first gets a move to (101,
    // 50) and then this move back.
    SendMouse(screen, Qt::NoButton, QEvent::MouseMove, modifiers);
}

void CWndDriver::MouseDown(CPoint client, UINT modifiers)
{
    SendMouse(ToScreen(client), Qt::LeftButton, QEvent::MouseButtonPress, modifiers);
}

void CWndDriver::MouseUp(CPoint client, UINT modifiers)
{
    SendMouse(ToScreen(client), Qt::LeftButton, QEvent::MouseButtonRelease, modifiers);
}

void CWndDriver::Click(CPoint client, UINT modifiers)
{
    g_clock += kApart;
    MouseDown(client, modifiers);
    MouseUp(client, modifiers);
    g_clock += kApart;
}

void CWndDriver::DoubleClick(CPoint client, UINT modifiers)
{
    // The second press comes 2 ms after the first, so Qt turns it into a double click.
    g_clock += kApart;
    MouseDown(client, modifiers);
    MouseUp(client, modifiers);
    MouseDown(client, modifiers);
    MouseUp(client, modifiers);
    g_clock += kApart;
}

void CWndDriver::RightClick(CPoint client, UINT modifiers)
{
    g_clock += kApart;
    SendMouse(ToScreen(client), Qt::RightButton, QEvent::MouseButtonPress, modifiers);
    SendMouse(ToScreen(client), Qt::RightButton, QEvent::MouseButtonRelease, modifiers);
    g_clock += kApart;
}

void CWndDriver::MiddleClick(CPoint client, UINT modifiers)
{
    g_clock += kApart;
    SendMouse(ToScreen(client), Qt::MiddleButton, QEvent::MouseButtonPress, modifiers);
    SendMouse(ToScreen(client), Qt::MiddleButton, QEvent::MouseButtonRelease, modifiers);
    g_clock += kApart;
}

void CWndDriver::MiddleDoubleClick(CPoint client, UINT modifiers)
{
    // MouseDown and MouseUp always use the left button, so the middle button is sent directly.
    g_clock += kApart;
    for (int click = 0; click < 2; ++click) {
        SendMouse(ToScreen(client), Qt::MiddleButton, QEvent::MouseButtonPress, modifiers);
        SendMouse(ToScreen(client), Qt::MiddleButton, QEvent::MouseButtonRelease, modifiers);
    }
    g_clock += kApart;
}

void CWndDriver::Wheel(CPoint client, short delta, UINT modifiers)
{
    CWnd* wnd = Window();
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    if (!widget)
        return;
    CPoint screen = ToScreen(client);
    // Sent straight to the widget, the wheel leaves the shared clock and the remembered pointer
    // alone; delta is the vertical angle delta, 120 per notch in Qt's units.
    QWheelEvent event(QPointF(client.x, client.y), QPointF(screen.x, screen.y), QPoint(), QPoint(0, delta),
                      Qt::MouseButtons(static_cast<int>(m_buttons)), ToQt(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void CWndDriver::Leave()
{
    CWnd* wnd = Window();
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    if (!widget)
        return;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void CWndDriver::SendKey(int qtKey, bool keypad, const CString& text, bool press, UINT modifiers)
{
    CWnd* wnd = Window();
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window || !widget->isVisible()) {
        if (press) // a key release after the press closed the window goes elsewhere
            ADD_FAILURE() << "key input to a window that is not shown";
        return;
    }
    Qt::KeyboardModifiers mods = ToQt(modifiers);
    // Keys that CKeyMap marks as keypad keys carry KeypadModifier, which sets them apart from the
    // main-block key.
    if (keypad)
        mods |= Qt::KeypadModifier;
    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, mods, text.q(), false, 1);
}

void CWndDriver::KeyDown(UINT virtualKey, const CString& typed, UINT modifiers)
{
    bool keypad = false;
    int qtKey = CKeyMap::ToQtKey(virtualKey, &keypad);
    // With no mapped key, the typed text's first character names the key in upper case: typed "a"
    // gives 0x41, Qt::Key_A.
    if (qtKey == 0 && !typed.IsEmpty())
        qtKey = typed.q().at(0).toUpper().unicode();
    SendKey(qtKey, keypad, typed, true, modifiers);
}

void CWndDriver::KeyUp(UINT virtualKey, UINT modifiers)
{
    bool keypad = false;
    int qtKey = CKeyMap::ToQtKey(virtualKey, &keypad);
    SendKey(qtKey, keypad, CString(), false, modifiers);
}

void CWndDriver::PressKey(UINT virtualKey, const CString& typed, UINT modifiers)
{
    KeyDown(virtualKey, typed, modifiers);
    KeyUp(virtualKey, modifiers);
}

void CWndDriver::TypeText(const CString& text)
{
    for (QChar c : text.q()) {
        // Qt names a character's key by its upper-case form.
        int qtKey = c == ' ' ? static_cast<int>(Qt::Key_Space) : c.toUpper().unicode();
        // Upper case adds Shift: "A" is key 0x41 with Shift and text "A", while "a" is the same
        // key without Shift and with text "a"; releases carry no text.
        UINT modifiers = c.isUpper() ? MK_SHIFT : 0;
        SendKey(qtKey, false, CString(QString(c)), true, modifiers);
        SendKey(qtKey, false, CString(), false, modifiers);
    }
}

bool CWndDriver::WaitUntilShown(int timeoutMs)
{
    return RunUntil(
        [this] {
            CWnd* wnd = Window();
            QWindow* window = wnd && wnd->GetWidget() ? wnd->GetWidget()->windowHandle() : nullptr;
            // isExposed turns true once the window system shows part of the window; false comes
            // back if that has not happened within timeoutMs.
            return window && window->isExposed();
        },
        timeoutMs);
}

void CWndDriver::CloseFromWindowManager()
{
    // close goes through the widget's close event, as a window manager's close button would.
    if (CWnd* wnd = Window())
        wnd->GetWidget()->close();
}

// --- event loop

void CWndDriver::ProcessEvents()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

void CWndDriver::RunFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Runs at least one round, even for 0 ms, and each round waits up to 5 ms for new events so
    // timers can fire without busy spinning.
    do {
        ProcessEvents();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    } while (clock.elapsed() < ms);
}

bool CWndDriver::RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // done is checked before every round, so an already met condition returns true at once; the
    // timeout can be overrun by one round.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        ProcessEvents();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void CWndDriver::FireTimer(UINT_PTR id)
{
    // The handler runs now, without waiting for the timer's interval.
    if (CWnd* wnd = Window())
        wnd->FireTimer(id);
}

CWndImage CWndDriver::Grab()
{
    CWnd* wnd = Window();
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    if (!widget || !widget->isVisible())
        return CWndImage();
    // Pending paints are flushed so the grab shows the latest change.
    wnd->UpdateWindow();
    ProcessEvents();
    QImage image;
    if (QScreen* screen = widget->screen())
        image = screen->grabWindow(widget->winId()).toImage();
    // The widget's own rendering is the fallback when the screen grab is empty or not the widget's
    // size.
    if (image.isNull() || image.size() != widget->size())
        image = widget->grab().toImage(); // paints the window once more
    image = image.convertToFormat(QImage::Format_RGB32);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = image.pixel(x, y);
            pixels.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return CWndImage(image.width(), image.height(), std::move(pixels));
}

// --- modal dialogs

namespace {

// Polls for a dialog that is shown with its loop running, then runs the
// action once inside that loop; gives up after the timeout.
class CModalWatch : public QObject {
public:
    CModalWatch(std::function<CDialog*()> find, std::function<void(CDialog&)> action, int timeoutMs,
                std::function<void()> onTimeout)
        : m_find(std::move(find)), m_action(std::move(action)), m_onTimeout(std::move(onTimeout)),
          m_timeoutMs(timeoutMs)
    {
        // Polling every 5 ms works inside any running loop, the dialog's modal loop included; the
        // timeout counts from construction.
        m_clock.start();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }
    void Stop() { m_timer.stop(); }
    void DeleteWhenDone() { m_deleteWhenDone = true; }
    bool IsDone() const { return m_done; }

private:
    void Poll()
    {
        // With m_fired set and the timer stopped before it, the action runs once even if it spins
        // an event loop of its own.
        if (m_fired)
            return;
        CDialog* dialog = m_find();
        if (dialog && dialog->IsModalRunning() && dialog->IsWindowVisible()) {
            m_fired = true;
            m_timer.stop();
            m_action(*dialog);
            Done();
            return;
        }
        if (m_clock.elapsed() > m_timeoutMs) {
            m_timer.stop();
            m_onTimeout();
            Done();
        }
    }

    void Done()
    {
        m_done = true;
        // deleteLater rather than delete, since Done runs inside this object's own timer slot.
        if (m_deleteWhenDone)
            deleteLater();
    }

    std::function<CDialog*()> m_find;
    std::function<void(CDialog&)> m_action;
    std::function<void()> m_onTimeout;
    int m_timeoutMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_fired = false;
    bool m_done = false;
    bool m_deleteWhenDone = false;
};

} // namespace

int CWndDriver::RunModal(CDialog& dialog, const std::function<void(CDialog&)>& whenShown, int timeoutMs)
{
    EnsureApp();
    CDialog* target = &dialog;
    bool timedOut = false;
    // Ends the dialog after the timeout, whether or not the action ran.
    QTimer guard;
    // The guard fires once after timeoutMs and ends a still-running loop with -1, which DoModal
    // then returns.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (target->IsModalRunning()) {
            timedOut = true;
            target->EndDialog(-1);
        }
    });
    guard.start(timeoutMs);
    // The watch's own timeout does nothing because the guard reports: with timeoutMs 2000 and an
    // action that leaves the dialog open, the dialog ends at about 2000 ms, RunModal returns -1
    // and the expectation below fails.
    CModalWatch watch([target] { return target; }, whenShown, timeoutMs, [] {});
    int result = dialog.DoModal();
    guard.stop();
    watch.Stop();
    EXPECT_FALSE(timedOut) << "the dialog was still open after " << timeoutMs << " ms";
    return result;
}

namespace {

// A watch for a dialog that never opened belongs to the test that made it:
// at that test's end it fails there and goes, instead of failing whichever
// test of the same program happens to run when its time is up.
class CPendingWatches : public ::testing::EmptyTestEventListener {
public:
    static CPendingWatches& Instance()
    {
        // Made and appended to gtest's listeners on the first call only.
        static CPendingWatches* pending = [] {
            auto* listener = new CPendingWatches;
            ::testing::UnitTest::GetInstance()->listeners().Append(listener); // gtest owns it
            return listener;
        }();
        return *pending;
    }
    void Add(QPointer<CModalWatch> watch) { m_Watches.push_back(std::move(watch)); }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The list is emptied first so the next test starts with none; QPointer reads null for a
        // watch that already deleted itself, and finished ones are skipped.
        std::vector<QPointer<CModalWatch>> watches;
        watches.swap(m_Watches);
        for (QPointer<CModalWatch>& watch : watches)
            if (watch && !watch->IsDone()) {
                ADD_FAILURE() << "no modal dialog was opened before the test ended";
                // Deleting the watch stops its timer, so it cannot fail a later test.
                delete watch.data();
            }
    }

private:
    std::vector<QPointer<CModalWatch>> m_Watches;
};

} // namespace

bool CWndDriver::RunEndingModal(const std::function<void()>& action)
{
    EnsureApp();
    bool opened = false;
    // The modal already running, if any, is remembered so that only a dialog the action opens is
    // ended.
    CDialog* before = CDialog::GetRunningModal();
    CModalWatch watch(
        [before] {
            CDialog* running = CDialog::GetRunningModal();
            return running != before ? running : nullptr;
        },
        [&opened](CDialog& dialog) {
            opened = true;
            dialog.EndDialog(0);
        },
        std::numeric_limits<int>::max(), [] {});
    // The dialog's DoModal inside action runs the nested loop in which the watch ends it with 0.
    action();
    ProcessEvents();
    watch.Stop();
    return opened;
}

void CWndDriver::WhenModalShown(std::function<void(CDialog&)> action, int timeoutMs)
{
    EnsureApp();
    CDialog* before = CDialog::GetRunningModal();
    // On the heap because it outlives this call, which returns at once; it fires later in the loop
    // that runs the dialog.
    auto* watch = new CModalWatch(
        [before] {
            CDialog* running = CDialog::GetRunningModal();
            return running != before ? running : nullptr;
        },
        std::move(action), timeoutMs, [] { ADD_FAILURE() << "no modal dialog was opened"; });
    // It deletes itself after acting or timing out; if the test ends first, CPendingWatches fails
    // that test and deletes it.
    watch->DeleteWhenDone();
    CPendingWatches::Instance().Add(watch);
}
