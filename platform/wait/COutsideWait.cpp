#include "platform/wait/COutsideWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

// Drops the input that reaches a window while a wait is on. It looks at
// what arrives at the widgets, after Qt's own windows have noted it, so
// Qt's record of the buttons and of the window under the mouse stays true.
class CInputDropper : public QObject {
public:
    explicit CInputDropper(Qt::MouseButtons held) : m_held(held) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // The release of a press made before the wait ends that press.
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (m_held & button) {
                m_held &= ~button;
                return false;
            }
            return true;
        }
        case QEvent::KeyRelease: // a key that went up starts nothing
            return false;
        case QEvent::Close:
            if (event->spontaneous()) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

private:
    Qt::MouseButtons m_held;
};

int g_depth = 0;
CInputDropper* g_dropper = nullptr;

} // namespace

COutsideWait::COutsideWait()
{
    if (g_depth++ > 0)
        return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    g_dropper = new CInputDropper(QGuiApplication::mouseButtons());
    app->installEventFilter(g_dropper);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

COutsideWait::~COutsideWait()
{
    // What the window system has delivered but the program not yet handled
    // came during the wait as well: it goes too.
    if (g_depth == 1 && g_dropper)
        QCoreApplication::processEvents();
    if (--g_depth > 0 || !g_dropper)
        return;
    QGuiApplication::restoreOverrideCursor();
    delete g_dropper; // leaves the application's filters with it
    g_dropper = nullptr;
}
