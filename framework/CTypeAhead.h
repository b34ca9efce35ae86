#pragma once
// Type-ahead selection of the list screens: what the user types in quick
// succession, lowered, finds the first row whose name (cut to the typed
// length and lowered) sorts at or after it. The screen empties it when its
// timer 11 expires, 500 ms after the last key.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <vector>

constexpr UINT TYPE_AHEAD_MS = 500;

class CTypeAhead {
public:
    // Adds what the key typed in the user's layout. False, and the search
    // stays as it was, for a key that typed nothing or one pressed with Ctrl.
    bool Add(const CString& typed, bool controlDown);
    void Clear() { m_Text.Empty(); }
    const CString& Text() const { return m_Text; }

    // The index of the first name at or after the text; -1 when the text
    // sorts after every name (or is empty).
    static int Find(const std::vector<CString>& names, const CString& text);

private:
    CString m_Text;
};
