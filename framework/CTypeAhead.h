#pragma once
// The type-ahead of the list screens: the characters typed in quick
// succession, as the user's keyboard layout typed them (so accents and
// apostrophes find their rows), lower-cased. The screen restarts TIMER on
// each character and calls Reset when it fires.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"
#include "platform/ui/WinUser.h"

class CTypeAhead {
public:
    static constexpr UINT_PTR TIMER = 11;
    static constexpr UINT DELAY_MS = 500;

    // Adds what a key typed; false when it typed nothing (arrows, function
    // keys) or was pressed with Ctrl, which never searches.
    static bool Add(CString& text, const CString& typed, bool control);
    // The name begins with the typed text, letter case ignored.
    static bool Matches(const CString& name, const CString& text);
};
