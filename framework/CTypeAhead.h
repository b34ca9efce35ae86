#pragma once
// Type-ahead search of the list screens: the characters typed within half a
// second of each other, as the user's keyboard layout typed them, lowered.
// Type() restarts the owner's timer (TYPEAHEAD_TIMER) with each character
// it adds; Expire() clears the text when that timer fires.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"
#include "platform/ui/WinUser.h"

class CWnd;

#include <vector>

constexpr UINT_PTR TYPEAHEAD_TIMER = 11;
constexpr UINT TYPEAHEAD_PERIOD_MS = 500;

class CTypeAhead {
public:
    // Adds the first character typed with a key. Ctrl with a key never
    // searches; with lettersOnly, only letters (accented ones too) count.
    // False, and the search stays as it was, when nothing was added.
    bool Add(const CString& typed, bool ctrlDown, bool lettersOnly = false);
    // Add, and the owner's timer restarts when a character joined.
    bool Type(CWnd& owner, const CString& typed, bool ctrlDown, bool lettersOnly = false);
    // The owner's timer fired: when it is the search's, the text is
    // cleared and the timer stopped. True when it was.
    bool Expire(CWnd& owner, UINT_PTR timerId);
    void Clear() { m_Text.Empty(); }
    const CString& Text() const { return m_Text; }
    bool IsEmpty() const { return m_Text.IsEmpty(); }

    // The name's first characters, as many as were typed, lowered, sort at
    // or after the search text (by character code): in a sorted list the
    // first such name is the one the user is typing towards.
    bool IsReachedBy(const CString& name) const;
    // The name begins with the text, letter case ignored.
    bool IsStartOf(const CString& name) const;

    // The index of the first row whose name (kept in the member) the search
    // reaches; -1 when the text sorts after every name, or is empty.
    template <class Row>
    int FindRow(const std::vector<Row>& rows, CString Row::*name) const
    {
        if (m_Text.IsEmpty())
            return -1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (IsReachedBy(rows[i].*name))
                return static_cast<int>(i);
        return -1;
    }

    static bool IsLetter(wchar_t ch);

private:
    CString m_Text;
};
