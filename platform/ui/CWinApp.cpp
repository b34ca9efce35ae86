#include "platform/ui/CWinApp.h"

#include "platform/ui/CWnd.h"

#include <QApplication>

#include <cstdlib>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(int& argc, char** argv)
{
    // The forms are laid out in pixels: one form pixel is one screen pixel.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    m_app = new QApplication(argc, argv);
    // Hiding the last window (the main window hides itself) must not end
    // the program; it ends when the main dialog's DoModal returns.
    QApplication::setQuitOnLastWindowClosed(false);
    g_app = this;
}

CWinApp::~CWinApp()
{
    g_app = nullptr;
    CWnd::ReleaseAllWindows();
    delete m_app;
}

CWinApp* CWinApp::Instance() { return g_app; }
