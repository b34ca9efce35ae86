#pragma once
// Drives a window in tests (offscreen) the way a user would: mouse and key
// input goes through the window system's event path, so the window's
// handlers see exactly what they see at the desk (DOWN, UP, DBLCLK, UP for
// a double click; a virtual-key code with the typed text; blocked input
// while a modal dialog runs). Also runs the event loop, fires timers, grabs
// the window's pixels and opens modal dialogs with an action to run inside.
// The form driver builds on this for form elements.

#include "platform/ui/CDialog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The pixels of a window as shown.
class CWndImage {
public:
    CWndImage() = default;
    CWndImage(int width, int height, std::vector<COLORREF> pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsNull() const { return m_pixels.empty(); }
    // CLR_INVALID outside the image.
    COLORREF Pixel(int x, int y) const;
    // Pixels of the rectangle (right and bottom edges excluded) in exactly
    // this colour, and those darker than mid-grey in every channel (text).
    int CountColour(const CRect& r, COLORREF colour) const;
    int CountDark(const CRect& r) const;
    // For test artefacts; false when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels; // row by row
};

class CWndDriver {
public:
    explicit CWndDriver(CWnd* wnd = nullptr);

    // The application for tests: offscreen unless QT_QPA_PLATFORM says
    // otherwise. Every test that makes windows calls it first.
    static void EnsureApp();

    void SetWindow(CWnd* wnd);
    // The window, or null once it has been destroyed (it may have deleted
    // itself: the driver never touches it then). A window created again
    // (a second DoModal) needs SetWindow again.
    CWnd* Window() const;

    // --- mouse: client points of the window; modifiers MK_SHIFT, MK_CONTROL
    void MouseMove(CPoint client, UINT modifiers = 0);
    void MouseMoveOnScreen(CPoint screen, UINT modifiers = 0);
    void MouseDown(CPoint client, UINT modifiers = 0); // left button
    void MouseUp(CPoint client, UINT modifiers = 0);
    // A single click, never taken as part of a double-click.
    void Click(CPoint client, UINT modifiers = 0);
    // Two clicks within the double-click time.
    void DoubleClick(CPoint client, UINT modifiers = 0);
    void RightClick(CPoint client, UINT modifiers = 0);
    // The middle button (the wheel pressed): one click, or two within the
    // double-click time.
    void MiddleClick(CPoint client, UINT modifiers = 0);
    void MiddleDoubleClick(CPoint client, UINT modifiers = 0);
    void Wheel(CPoint client, short delta, UINT modifiers = 0);
    // The pointer leaves the window.
    void Leave();

    // --- keys: a virtual-key code and what the user's layout typed with it
    void KeyDown(UINT virtualKey, const CString& typed = CString(), UINT modifiers = 0);
    void KeyUp(UINT virtualKey, UINT modifiers = 0);
    void PressKey(UINT virtualKey, const CString& typed = CString(), UINT modifiers = 0);
    // One key press per character, with Shift for capitals.
    void TypeText(const CString& text);

    // Runs the loop until the window system has put the window on screen
    // (immediate offscreen; under X it takes a round trip). False on timeout.
    bool WaitUntilShown(int timeoutMs = 3000);

    // The window manager's close (the title-bar button, Alt+F4): WM_CLOSE.
    void CloseFromWindowManager();

    // --- event loop
    static void ProcessEvents();
    static void RunFor(int ms);
    // Runs the loop until done() holds; false on timeout.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs = 3000);
    void FireTimer(UINT_PTR id);

    // The window's pixels after pending paints.
    CWndImage Grab();

    // --- modal dialogs
    // Runs dialog.DoModal(); once the dialog is shown, runs whenShown inside
    // its loop (click, type, end it). After timeoutMs the dialog is ended
    // with -1 and the test fails. Returns DoModal's result.
    static int RunModal(CDialog& dialog, const std::function<void(CDialog&)>& whenShown, int timeoutMs = 5000);
    // For a modal dialog that the code under test opens: runs action inside
    // the next dialog whose DoModal starts, once it is shown.
    static void WhenModalShown(std::function<void(CDialog&)> action, int timeoutMs = 5000);
    // Runs action; a modal dialog that it opens is ended (cancelled) as
    // soon as it shows. True when one was.
    static bool RunEndingModal(const std::function<void()>& action);

private:
    void SendMouse(CPoint screen, int button, int eventType, UINT modifiers);
    void SendKey(int qtKey, bool keypad, const CString& text, bool press, UINT modifiers);
    CPoint ToScreen(CPoint client) const;

    CWnd* m_wnd = nullptr;
    mutable HWND m_handle = nullptr;
    unsigned m_buttons = 0; // Qt buttons held
};
