/*
 * A CDialog for tests that turns each message it handles into a short text entry in m_log, such as
 * "down 10,12 L" or "key 65 'a' shift", so a test can compare what arrived with an expected list.
 * The hooks m_onInit, m_onKey, m_onClick, m_onTimer and m_onPaint run inside the matching handler
 * after its entry is written. A test can therefore end, destroy or reopen the dialog from within a
 * message. Counters record paints, erases, focus changes and, through m_destroyed, destructor
 * runs, while m_captionHeight and m_handArea shape hit testing and the cursor.
 */
#pragma once
// A dialog that writes down every message it gets, in Windows terms.

#include "platform/ui/CDialog.h"
#include "platform/ui/CPaintDC.h"

#include <functional>
#include <string>
#include <vector>

class CRecordingDialog : public CDialog {
public:
    // Every instance uses template 129. A null parent means none was given, which lets the owner
    // rules of CDialog apply.
    explicit CRecordingDialog(CWnd* parent = nullptr) : CDialog(129, parent) {}
    // Bumps the test's counter, so a heap dialog with auto-delete shows it was freed. The int it
    // points at must outlive the dialog.
    ~CRecordingDialog() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }

    std::vector<std::string> m_log;
    int m_paints = 0;
    int m_erases = 0;
    int m_captionHeight = 0;     // rows answered HTCAPTION
    COLORREF m_fill = RGB(10, 20, 30);
    CRect m_handArea;            // OnMouseMove sets the hand cursor here
    int* m_destroyed = nullptr;  // counts destructor runs
    std::function<void()> m_onPaint;
    std::function<void()> m_onInit;
    std::function<void(UINT)> m_onKey;
    std::function<void()> m_onClick;
    std::function<void()> m_onTimer;
    int m_focusGained = 0;
    int m_focusLost = 0;

    void Log(const std::string& entry) { m_log.push_back(entry); }
    using CDialog::SetStartHidden;
    using CDialog::SetTemplateExStyle;
    // Formats a point for the log: At("move", CPoint(5, 6)) gives "move 5,6".
    static std::string At(const char* what, CPoint p)
    {
        return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    // Creates the window 200 x 150 at (100, 80) and shows it.
    void Open(CWnd* parent = nullptr)
    {
        // Create, move, then show, in this order, which logs "init", "moved 100,80" and "show (was
        // hidden)" after one another.
        Create(129, parent);
        MoveWindow(100, 80, 200, 150);
        ShowWindow(SW_SHOW);
    }

protected:
    BOOL OnInitDialog() override
    {
        // The base runs first, then "init" is logged, then the hook, so a hook that calls
        // EndDialog still leaves "init" at the front of the log.
        CDialog::OnInitDialog();
        Log("init");
        if (m_onInit)
            m_onInit();
        return TRUE;
    }
    void OnPaint() override
    {
        ++m_paints;
        // The whole client area is filled with m_fill so that grabbed images can be checked pixel
        // by pixel against one colour.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, m_fill);
        if (m_onPaint)
            m_onPaint();
    }
    BOOL OnEraseBkgnd(CDC*) override
    {
        ++m_erases;
        // Only counts and reports the background as handled; nothing is erased, so the paint's
        // fill is the only drawing.
        return TRUE;
    }
    void OnMouseMove(UINT flags, CPoint p) override
    {
        Log(At("move", p) + Flags(flags));
        if (m_handArea.PtInRect(p))
            SetCursor(LoadCursor(nullptr, IDC_HAND));
    }
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        Log(At("down", p) + Flags(flags));
        if (m_onClick)
            m_onClick();
    }
    void OnLButtonUp(UINT flags, CPoint p) override { Log(At("up", p) + Flags(flags)); }
    void OnLButtonDblClk(UINT flags, CPoint p) override { Log(At("dblclk", p) + Flags(flags)); }
    void OnRButtonDown(UINT, CPoint p) override { Log(At("rdown", p)); }
    void OnMButtonDown(UINT flags, CPoint p) override { Log(At("mdown", p) + Flags(flags)); }
    void OnMButtonDblClk(UINT flags, CPoint p) override { Log(At("mdblclk", p) + Flags(flags)); }
    BOOL OnMouseWheel(UINT, short delta, CPoint p) override
    {
        Log(At("wheel", p) + " " + std::to_string(delta));
        return TRUE;
    }
    bool OnKeyDown(UINT vk, UINT, UINT) override
    {
        // GetTypedText holds the text only while OnKeyDown runs. A negative GetKeyState means the
        // key is held, which adds " shift" or " ctrl".
        std::string entry = "key " + std::to_string(vk) + " '" + GetTypedText().ToUtf8() + "'";
        if (GetKeyState(VK_SHIFT) < 0)
            entry += " shift";
        if (GetKeyState(VK_CONTROL) < 0)
            entry += " ctrl";
        Log(entry);
        if (m_onKey)
            m_onKey(vk);
        return true;
    }
    void OnTimer(UINT_PTR id) override
    {
        Log("timer " + std::to_string(id));
        if (m_onTimer)
            m_onTimer();
    }
    void OnSetFocus(CWnd*) override { ++m_focusGained; }
    void OnKillFocus(CWnd*) override { ++m_focusLost; }
    void OnShowWindow(BOOL show, UINT) override
    {
        // IsWindowVisible is read inside the handler, so it gives the state before the change, as
        // in "show (was hidden)".
        Log(std::string(show ? "show" : "hide") + (IsWindowVisible() ? " (was visible)" : " (was hidden)"));
    }
    void OnMove(int x, int y) override { Log(At("moved", CPoint(x, y))); }
    void OnDestroy() override { Log("destroy"); }
    LRESULT OnNcHitTest(CPoint screen) override
    {
        ScreenToClient(&screen);
        // Rows above m_captionHeight in client terms answer HTCAPTION. With 29, a point at y 10
        // drags the window and one at y 40 is client.
        return screen.y < m_captionHeight ? HTCAPTION : HTCLIENT;
    }

private:
    // Appends suffixes in the fixed order L, M, shift, ctrl. For example, MK_LBUTTON | MK_CONTROL
    // gives " L ctrl"; other flag bits add nothing.
    static std::string Flags(UINT flags)
    {
        std::string s;
        if (flags & MK_LBUTTON)
            s += " L";
        if (flags & MK_MBUTTON)
            s += " M";
        if (flags & MK_SHIFT)
            s += " shift";
        if (flags & MK_CONTROL)
            s += " ctrl";
        return s;
    }
};
