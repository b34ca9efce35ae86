/*
 * Keeps one process-wide record of keyboard and mouse state: the Note calls write it as input
 * events arrive, and KeyState, Pointer, MouseFlags and TypedText read it back. Every function
 * shares the single State that S() makes on first use, so a reader sees whatever the most recent
 * Note call stored. Callers check PointerKnown before trusting Pointer.
 */
#include "platform/ui/CInputState.h"

namespace {

struct State {
    bool shift = false, control = false, alt = false;
    bool capsLock = false;
    bool left = false, right = false, middle = false;
    bool pointerKnown = false;
    POINT pointer;
    CString typed;
};

State& S()
{
    static State state;
    return state;
}

// Bit 0x8000 is the "key is down" bit of a GetKeyState result.
SHORT Down(bool down) { return down ? static_cast<SHORT>(0x8000) : 0; }

} // namespace

void CInputState::NoteModifiers(bool shift, bool control, bool alt)
{
    S().shift = shift;
    S().control = control;
    S().alt = alt;
}

void CInputState::NoteButtons(bool left, bool right, bool middle)
{
    S().left = left;
    S().right = right;
    S().middle = middle;
}

void CInputState::NotePointer(int screenX, int screenY)
{
    S().pointerKnown = true;
    S().pointer.x = screenX;
    S().pointer.y = screenY;
}

void CInputState::NoteKey(UINT virtualKey, bool down)
{
    switch (virtualKey) {
    case VK_SHIFT: S().shift = down; break;
    case VK_CONTROL: S().control = down; break;
    case VK_MENU: S().alt = down; break;
    // Only the press toggles Caps Lock; the release leaves it as it is.
    case VK_CAPITAL:
        if (down)
            S().capsLock = !S().capsLock;
        break;
    default: break;
    }
}

SHORT CInputState::KeyState(int virtualKey)
{
    const State& s = S();
    switch (static_cast<UINT>(virtualKey)) {
    // The left and right variants have no state of their own; each answers with the combined
    // modifier.
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: return Down(s.shift);
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: return Down(s.control);
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return Down(s.alt);
    // Caps Lock answers in the low "toggled" bit, not the down bit.
    case VK_CAPITAL: return s.capsLock ? 1 : 0;
    case VK_LBUTTON: return Down(s.left);
    case VK_RBUTTON: return Down(s.right);
    // The middle button is not answered here; it shows only in MouseFlags.
    default: return 0;
    }
}

bool CInputState::PointerKnown() { return S().pointerKnown; }

POINT CInputState::Pointer() { return S().pointer; }

UINT CInputState::MouseFlags()
{
    const State& s = S();
    // Alt has no MK_ flag, so it never appears in the result.
    return (s.left ? MK_LBUTTON : 0) | (s.right ? MK_RBUTTON : 0) | (s.middle ? MK_MBUTTON : 0)
         | (s.shift ? MK_SHIFT : 0) | (s.control ? MK_CONTROL : 0);
}

void CInputState::SetTypedText(const CString& text) { S().typed = text; }

const CString& CInputState::TypedText() { return S().typed; }
