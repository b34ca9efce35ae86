#pragma once
// Translation between the window system's key codes and Windows virtual-key
// codes. Layout-independent keys (navigation, editing, function keys, the
// numeric pad) map one to one. Letters take the code of the letter the
// layout gives, as Windows does; other typing keys take the code of their
// place on the keyboard when the window system reports it (so the digit row
// of any layout gives '0'-'9'), else the US meaning of the character. What
// the key typed is delivered separately (CWnd::GetTypedText).

#include "platform/ui/WinUser.h"

class CKeyMap {
public:
    // qtKey: the Qt::Key value; keypad: the key is on the numeric pad;
    // scanCode: the native key code (X11/evdev + 8), 0 when unknown;
    // typesText: the press produced printable text. 0 when the key has no
    // virtual-key code (it is then not delivered).
    static UINT ToVirtualKey(int qtKey, bool keypad, unsigned scanCode, bool typesText);
    // The Qt::Key of a virtual key, for injecting input (tests); keypad is
    // set for the numeric-pad codes. 0 when there is none.
    static int ToQtKey(UINT virtualKey, bool* keypad = nullptr);
};
