#pragma once
// The application: one per process, made first thing in main. It starts the
// window system (the offscreen platform when QT_QPA_PLATFORM says so, as in
// tests), keeps pixels one to one with the forms' layout, and stays alive
// while no window is visible: the program ends when its main dialog's
// DoModal returns, not when the last window closes.
//
//   int main(int argc, char** argv) {
//       CWinApp app(argc, argv);
//       frmSplash main;
//       main.DoModal();
//       return 0;
//   }

class QApplication;

class CWinApp {
public:
    CWinApp(int& argc, char** argv);
    ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The application object, or null before it exists.
    static CWinApp* Instance();

private:
    QApplication* m_app;
};
