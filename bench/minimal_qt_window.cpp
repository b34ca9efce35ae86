// The yardstick of the start bar: the least a Qt Widgets program does to
// show a window of the planner's size. It opens one 780 x 560 window, says
// "shown" on its standard output at the window's first paint, and quits.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class CMinimalWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        if (m_Shown)
            return;
        m_Shown = true;
        std::printf("shown\n");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool m_Shown = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CMinimalWindow window;
    window.resize(780, 560);
    window.setWindowTitle("Minimal");
    window.show();
    return app.exec();
}
