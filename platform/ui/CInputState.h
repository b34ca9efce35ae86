#pragma once
// What the program has seen of the keyboard and the mouse: modifier keys,
// Caps Lock, buttons, the pointer, and the text of the key press being
// handled. GetKeyState, GetCursorPos and CWnd::GetTypedText answer from it,
// so they agree with the message being handled, as on Windows.

#include "platform/ui/WinUser.h"

class CInputState {
public:
    // From every input event a window receives.
    static void NoteModifiers(bool shift, bool control, bool alt);
    static void NoteButtons(bool left, bool right, bool middle);
    static void NotePointer(int screenX, int screenY);
    // A modifier or toggle key itself going down or up.
    static void NoteKey(UINT virtualKey, bool down);

    static SHORT KeyState(int virtualKey);
    static bool PointerKnown();
    static POINT Pointer();
    // MK_* flags of the current buttons and modifiers.
    static UINT MouseFlags();

    // The text of the key press being handled (set around OnKeyDown).
    static void SetTypedText(const CString& text);
    static const CString& TypedText();
};
