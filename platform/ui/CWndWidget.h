#pragma once
// The Qt window behind a CWnd: turns Qt's events into the window's handlers
// with their Windows meanings. Internal to platform/ui.

#include "platform/ui/CWheelNotches.h"

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

class CWnd;

class CWndWidget : public QWidget {
public:
    CWndWidget(CWnd* wnd, QWidget* parent);
    ~CWndWidget() override;

    CWnd* Wnd() const { return m_wnd; }
    // The window is being destroyed: no more handlers are called.
    void Detach() { m_wnd = nullptr; }
    // Deletes the widget now, or once the handlers on the stack have returned.
    void Dispose();
    static CWndWidget* From(QWidget* widget);

    // Some window's handler is running (deleting a widget must then wait).
    static bool InDispatch();
    // Where SetCursor applies: the window handling a mouse message, else
    // the window with the capture, else the last window the mouse was in.
    static CWndWidget* CursorTarget();

    void MarkDirty(const QRect& rect, bool erase);
    bool UpdatePending() const { return !m_dirty.isEmpty(); }
    bool InPaint() const { return m_inPaint; }
    QRect PaintRect() const { return m_paintRect; }
    void QueueAfterPaint(std::function<void()> action);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void NoteMouse(QMouseEvent* e);
    void HandleMouse(QMouseEvent* e);
    void BeginCaptionDrag(const QPoint& global);
    void PostAfterPaint();
    void RunAfterPaint();

    CWnd* m_wnd;
    QRegion m_dirty;
    bool m_needErase = true;
    bool m_inPaint = false;
    QRect m_paintRect;
    // A press outside the client area (the caption): its release and the
    // moves of a manual drag are the window system's.
    bool m_nonClientPress = false;
    bool m_manualDrag = false;
    QPoint m_dragOffset;
    std::vector<std::function<void()>> m_afterPaint;
    bool m_afterPaintPosted = false;
    CWheelNotches m_wheel;
    bool m_runningAfterPaint = false;
};
