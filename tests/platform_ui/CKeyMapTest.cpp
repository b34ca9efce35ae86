// Virtual-key codes of the keys of any layout.

#include "platform/ui/CKeyMap.h"

#include <Qt>

#include <gtest/gtest.h>

// Each case passes the Qt key, whether it came from the keypad, a scan code (0 where no place is
// known) and whether the key types text. It expects the Windows virtual-key code, and what is
// printed on failure.
TEST(CKeyMapTest, KeysMapToWindowsCodes)
{
    struct Case {
        int qtKey;
        bool keypad;
        unsigned scanCode;
        bool typesText;
        UINT expected;
        const char* what;
    };
    // The first three rows share scan code 38. Latin letters keep the layout's letter (Key_Q gives
    // 'Q'), while a letter outside that range takes the code of the place, 'A'.
    const Case cases[] = {
        {Qt::Key_A, false, 38, true, 'A', "a letter takes the layout's letter"},
        {Qt::Key_Q, false, 38, true, 'Q', "AZERTY: the key at A types q"},
        {0x0444, false, 38, true, 'A', "Cyrillic letter: the code of its place"},
        {Qt::Key_Ampersand, false, 10, true, '1', "AZERTY digit row, unshifted"},
        {Qt::Key_Exclam, false, 0, true, '1', "no place known: the US meaning"},
        {Qt::Key_QuoteDbl, false, 0, true, VK_OEM_7, "US Shift+quote"},
        {Qt::Key_sterling, false, 0, true, '3', "UK Shift+3"},
        {Qt::Key_Eacute, false, 0, true, VK_OEM_8, "a key with no US meaning still arrives"},
        {Qt::Key_Dead_Acute, false, 0, false, 0, "a key with no code and no text"},
        {Qt::Key_Backtab, false, 0, false, VK_TAB, "Shift+Tab"},
        {Qt::Key_Enter, true, 0, false, VK_RETURN, "keypad Enter"},
        {Qt::Key_5, true, 0, true, VK_NUMPAD0 + 5, "keypad digit"},
        {Qt::Key_Plus, true, 0, true, VK_ADD, "keypad plus"},
        {Qt::Key_Home, true, 0, false, VK_HOME, "keypad Home without Num Lock"},
        {Qt::Key_F12, false, 0, false, VK_F12, "function key"},
        {Qt::Key_CapsLock, false, 0, false, VK_CAPITAL, "Caps Lock"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKeyMap::ToVirtualKey(c.qtKey, c.keypad, c.scanCode, c.typesText), c.expected) << c.what;
}

TEST(CKeyMapTest, EveryInjectableCodeComesBackUnchanged)
{
    for (UINT vk = 1; vk < 256; ++vk) {
        bool keypad = false;
        int qtKey = CKeyMap::ToQtKey(vk, &keypad);
        // ToQtKey answers 0 for codes with no Qt key, and those are skipped. Every other code from
        // 1 to 255 must map back to itself, with keypad carried across.
        if (qtKey == 0)
            continue;
        EXPECT_EQ(CKeyMap::ToVirtualKey(qtKey, keypad, 0, true), vk) << "virtual key " << vk;
    }
}
