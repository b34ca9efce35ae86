#include "shell/CPlannerApp.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "platform/ui/WinUser.h"
#include "shell/frmSplash.h"

CPlannerApp::CPlannerApp(int& argc, char** argv) : CWinApp(argc, argv) {}

BOOL CPlannerApp::InitInstance()
{
    g_QuitRequested = false;
    g_TrackScreenMoves = false;
    CScreenArea::FitToPrimaryScreen();
    // Sockets, OLE and control containment need no set-up here.
    frmSplash mainWindow(nullptr);
    mainWindow.DoModal();
    // Nothing is saved on the way out: every change was written when made.
    return FALSE;
}
