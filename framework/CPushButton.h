#pragma once
// A captioned button drawn from one skin bitmap. Its caption is both its
// identity and its meaning: the form finds a button by caption, and the
// caption decides which operation of the form a press asks for ("OK"
// accepts, "Cancel" closes). A press only raises an action flag; the form
// consumes the flags on the release over the button or on a key.

#include <cstddef>

#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

// What a press asks of the form, in the order the form fires them.
enum class EPushAction { None, Accept, Close, Next, Yes, BackUp, Restore, Browse };

class CPushButton {
public:
    // Action flags: set by a press, cleared by the form just before it runs
    // the operation.
    BYTE m_CloseAction = 0;
    BYTE m_AcceptAction = 0;
    BYTE m_YesAction = 0;
    BYTE m_NextAction = 0;
    BYTE m_BackUpAction = 0;
    BYTE m_RestoreAction = 0;
    BYTE m_BrowseAction = 0;
    int m_Width = 0;
    int m_Height = 0; // the drawn height is always 22
    int m_X = 0;
    int m_Y = 0;
    CString m_Caption;
    BYTE m_Pressed = 0;
    BYTE m_Hover = 0;
    BYTE m_NextCloses = 0; // "Next" and "Never" close instead of moving on
    BYTE m_Focused = 0;    // set by every press; not drawn

    static constexpr int DRAWN_HEIGHT = 22;

    // The left button went down over the button.
    void Press();
    // A form turned a key into this button (a shorter list of captions
    // acts); the drawing does not change.
    void PressFromKey();
    // The pointer entered, or the button was released over it.
    void SetHover()
    {
        m_Hover = 1;
        m_Pressed = 0;
    }
    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    void Paint(CDC* dc);

    // The first pending action among those asked for, in firing order, with
    // its flag cleared; None when none is pending.
    EPushAction TakeAction(bool keyActionsOnly = false);
    // Drops every pending action: a press released elsewhere fires nothing.
    void ClearActions();

    static EPushAction ClassifyPress(const CString& caption);
    static EPushAction ClassifyKey(const CString& caption);

private:
    void RaiseAction(EPushAction action);
    BYTE* FlagOf(EPushAction action);
};

// The form's push buttons. The list grows as buttons are added, so
// reserving is only a statement of intent.
class CPushButtonList : public CElementList<CPushButton> {
public:
    void NewPushButtonArray(int) {}
    // The first button with exactly this caption; for a caption no button
    // has, a detached default button whose changes show nowhere.
    CPushButton& FindPushButton(const CString& caption);

private:
    CPushButton m_Detached;
};
