/*
 * Maps Qt key codes to Windows virtual keys and back, using three shared tables plus a table of
 * physical key places. ToVirtualKey tries the most specific meaning first: numeric pad, then named
 * keys, function keys, letters, then the key's place, and last the US character. ToQtKey reverses
 * the same tables, and where several Qt keys share one virtual key, it returns the first listed
 * entry.
 */
#include "platform/ui/CKeyMap.h"

#include <Qt>

#include <array>
#include <utility>

namespace {

// One row of a lookup table; a virtual key may appear in several rows.
struct KeyPair {
    int qt;
    UINT vk;
};

// Keys whose code does not depend on the layout.
constexpr std::array<KeyPair, 36> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},        {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},  {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},       {Qt::Key_Meta, VK_LWIN},       {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Super_R, VK_RWIN},    {Qt::Key_Menu, VK_APPS},       {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL}, {Qt::Key_Clear, VK_CLEAR},   {Qt::Key_SysReq, VK_SNAPSHOT},
    {Qt::Key_Cancel, VK_ESCAPE},   {Qt::Key_Execute, VK_RETURN},  {Qt::Key_Select, VK_RETURN},
}};

// Operator keys of the numeric pad.
constexpr std::array<KeyPair, 6> kKeypadKeys{{
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
}};

// Characters of the US layout and the key that types them, unshifted first.
constexpr std::array<std::pair<char, UINT>, 42> kUsCharacters{{
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'},
    {'*', '8'}, {'(', '9'}, {')', '0'}, {';', VK_OEM_1}, {':', VK_OEM_1}, {'=', VK_OEM_PLUS},
    {'+', VK_OEM_PLUS}, {',', VK_OEM_COMMA}, {'<', VK_OEM_COMMA}, {'-', VK_OEM_MINUS},
    {'_', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD}, {'>', VK_OEM_PERIOD}, {'/', VK_OEM_2},
    {'?', VK_OEM_2}, {'`', VK_OEM_3}, {'~', VK_OEM_3}, {'[', VK_OEM_4}, {'{', VK_OEM_4},
    {'\\', VK_OEM_5}, {'|', VK_OEM_5}, {']', VK_OEM_6}, {'}', VK_OEM_6}, {'\'', VK_OEM_7},
    {'"', VK_OEM_7}, {'0', '0'}, {'1', '1'}, {'2', '2'}, {'3', '3'}, {'4', '4'}, {'5', '5'},
    {'6', '6'}, {'7', '7'}, {'8', '8'}, {'9', '9'},
}};

// Typing keys by their place: X11/evdev key codes (evdev + 8) of a PC keyboard.
UINT FromPlace(unsigned code)
{
    // Each row string is indexed by the code minus the row's first code: code 10 gives '1', 19
    // gives '0', 24 gives 'Q' and 38 gives 'A'.
    static constexpr char kTopRow[] = "1234567890";
    static constexpr char kUpperRow[] = "QWERTYUIOP";
    static constexpr char kHomeRow[] = "ASDFGHJKL";
    static constexpr char kLowerRow[] = "ZXCVBNM";
    if (code >= 10 && code <= 19)
        return static_cast<UINT>(kTopRow[code - 10]);
    if (code >= 24 && code <= 33)
        return static_cast<UINT>(kUpperRow[code - 24]);
    if (code >= 38 && code <= 46)
        return static_cast<UINT>(kHomeRow[code - 38]);
    if (code >= 52 && code <= 58)
        return static_cast<UINT>(kLowerRow[code - 52]);
    switch (code) {
    case 20: return VK_OEM_MINUS;
    case 21: return VK_OEM_PLUS;
    case 34: return VK_OEM_4;
    case 35: return VK_OEM_6;
    case 47: return VK_OEM_1;
    case 48: return VK_OEM_7;
    case 49: return VK_OEM_3;
    case 51: return VK_OEM_5;
    case 59: return VK_OEM_COMMA;
    case 60: return VK_OEM_PERIOD;
    case 61: return VK_OEM_2;
    case 94: return VK_OEM_102;
    // Unknown places, including scanCode 0, give 0, so the caller falls through to the character
    // table.
    default: return 0;
    }
}

} // namespace

UINT CKeyMap::ToVirtualKey(int qtKey, bool keypad, unsigned scanCode, bool typesText)
{
    // The pad is checked first, so a pad 5 becomes VK_NUMPAD5 rather than '5'.
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK_NUMPAD0 + static_cast<UINT>(qtKey - Qt::Key_0);
        for (const KeyPair& k : kKeypadKeys)
            if (k.qt == qtKey)
                return k.vk;
    }
    for (const KeyPair& k : kNamedKeys)
        if (k.qt == qtKey)
            return k.vk;
    // Qt's F-key codes run in order, as VK_F1 onward do: Key_F3 gives VK_F1 + 2.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    // Qt::Key_A to Key_Z equal 'A' to 'Z', which are also the virtual-key codes.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<UINT>(qtKey);
    // The key's place wins over its character: on a layout whose digit row types '&' unshifted,
    // code 10 still gives '1'.
    if (UINT placed = FromPlace(scanCode))
        return placed;
    // This is reached only without a usable place. Shifted characters map to their key, so '!'
    // gives '1'.
    for (const auto& [ch, vk] : kUsCharacters)
        if (qtKey == ch)
            return vk;
    if (qtKey == Qt::Key_sterling) // Shift+3 on a UK keyboard
        return '3';
    // A key of the layout with no US meaning (an accented letter, say): it
    // still reaches the form, which takes what it typed.
    return typesText ? VK_OEM_8 : 0;
}

int CKeyMap::ToQtKey(UINT virtualKey, bool* keypad)
{
    // Cleared up front so a caller that passes a pointer always gets a defined value.
    if (keypad)
        *keypad = false;
    auto setKeypad = [&] {
        if (keypad)
            *keypad = true;
    };
    // VK_NUMPAD0 + 3 gives Key_3, with keypad set.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) {
        setKeypad();
        return Qt::Key_0 + static_cast<int>(virtualKey - VK_NUMPAD0);
    }
    for (const KeyPair& k : kKeypadKeys)
        if (k.vk == virtualKey) {
            setKeypad();
            return k.qt;
        }
    for (const KeyPair& k : kNamedKeys)
        if (k.vk == virtualKey)
            return k.qt;
    // The upper bound is exclusive: VK_F1 + 23 is F24, the last one mapped.
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    // Letters and digits have the same value in both code sets.
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey);
    for (const auto& [ch, vk] : kUsCharacters)
        if (vk == virtualKey)
            return ch; // the unshifted character comes first
    return 0;
}
