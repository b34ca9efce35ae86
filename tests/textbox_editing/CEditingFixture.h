#pragma once
// A multi-line box (ten regular letters a row) driven by key presses: the
// virtual-key code, what the user's layout typed with it, and the state of
// Shift and Control while it is handled.

#include "tests/textbox/CTextBoxFixture.h"

#include "framework/SharedClipboard.h"
#include "platform/ui/CInputState.h"
#include "platform/ui/WinUser.h"

#include <initializer_list>

enum KeyModifier : unsigned { NoModifier = 0, Shift = 1, Control = 2 };

struct KeyPress {
    UINT vk;
    const char* typed = "";
    unsigned modifiers = NoModifier;
};

// The key that types an ASCII character on a UK keyboard, with its text.
inline KeyPress Char(char c)
{
    static char texts[128][2];
    texts[static_cast<unsigned char>(c)][0] = c;
    UINT vk = VK_OEM_102;
    if (c >= 'a' && c <= 'z')
        vk = static_cast<UINT>(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        vk = static_cast<UINT>(c);
    else if (c == ' ')
        vk = VK_SPACE;
    else if (c == '.')
        vk = VK_OEM_PERIOD;
    const bool shifted = c >= 'A' && c <= 'Z';
    return KeyPress{vk, texts[static_cast<unsigned char>(c)], shifted ? Shift : NoModifier};
}

inline KeyPress Ctrl(UINT vk)
{
    return KeyPress{vk, "", Control};
}

class TextBoxEditing : public TextBoxTest {
protected:
    void TearDown() override
    {
        CInputState::NoteModifiers(false, false, false);
        CInputState::SetTypedText(CString());
        g_ClipboardText.Empty();
    }

    static void Press(CTextBox& box, const KeyPress& key)
    {
        CInputState::NoteModifiers((key.modifiers & Shift) != 0, (key.modifiers & Control) != 0, false);
        CInputState::SetTypedText(CString(key.typed));
        box.OnKeyDown(key.vk, 1, 0);
        CInputState::NoteModifiers(false, false, false);
        CInputState::SetTypedText(CString());
    }
    void Press(const KeyPress& key) { Press(m_Box, key); }
    void Press(UINT vk) { Press(KeyPress{vk}); }
    void Press(std::initializer_list<KeyPress> keys)
    {
        for (const KeyPress& key : keys)
            Press(key);
    }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Press(Char(*c));
    }

    // Text, caret and selection as a mouse selection leaves them: out of
    // tags, with the style flags of both ends.
    void Select(const char* text, int caret, int selectionEnd)
    {
        SetText(text, caret, selectionEnd);
        m_Box.NormaliseCaret();
    }

    // A selection made with the mouse in the text as it stands.
    void SelectRange(int caret, int selectionEnd)
    {
        m_Box.m_CaretIndex = caret;
        m_Box.m_SelectionEnd = selectionEnd;
        m_Box.NormaliseCaret();
    }

    void ExpectText(const char* text, int caret)
    {
        EXPECT_EQ(m_Box.m_Text, text);
        EXPECT_EQ(m_Box.m_CaretIndex, caret);
    }

    // A single-line number box, whole or decimal, holding "12" with the
    // caret at its end.
    // A box holding "12" with the caret at its end: a count box, an
    // amount box (whole amounts) or a price box (decimal).
    void PlaceNumberBox(CTextBox& box, bool decimal, bool amount = false)
    {
        Place(box, 91, 19, false);
        box.m_DigitsOnly = decimal ? 0 : 1;
        box.m_DecimalOnly = decimal ? 1 : 0;
        box.m_WholeAmount = amount && !decimal ? 1 : 0;
        box.m_Text = "12";
        box.m_CaretIndex = box.m_SelectionEnd = 2;
    }
};
