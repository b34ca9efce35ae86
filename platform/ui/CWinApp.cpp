#include "platform/ui/CWinApp.h"

#include "platform/ui/CWnd.h"

#include <QApplication>

#include <cstdlib>

#include <malloc.h>

namespace {
CWinApp* g_app = nullptr;
}

namespace {

// Freed memory stays with the program. By default the allocator hands a
// block of more than 128 KB back to the system when it is freed, and trims
// the heap whenever 128 KB lie free at its top, so every screen switch of a
// large plan (its rows, its frame bitmaps) faulted the same megabytes in
// afresh: a few hundred page faults a switch, each one dear on a virtual
// machine. Blocks up to 16 MB now come from the heap, and the heap is
// trimmed only when 64 MB lie free at its top; the program's memory stays
// at what it has needed.
void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace

CWinApp::CWinApp(int& argc, char** argv)
{
    KeepFreedMemory();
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
