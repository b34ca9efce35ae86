/*
 * Hands a list screen's shared keys to the actions the screen supplies; the Ctrl letters also
 * check whether their tool button is enabled.
 */
#include "framework/CListKeys.h"

#include "platform/ui/WinUser.h"

namespace {

bool RunIfAny(const std::function<void()>& action)
{
    if (!action)
        return false;
    action();
    return true;
}

} // namespace

UINT CListKeys::LowerLetter(UINT key)
{
    return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

bool CListKeys::Run(UINT key, bool ctrlDown, CToolButtonBar& buttons, const CListKeyActions& actions)
{
    switch (key) {
    case VK_DOWN: return RunIfAny(actions.m_Next);
    case VK_UP: return RunIfAny(actions.m_Previous);
    case VK_DELETE: return RunIfAny(actions.m_Delete);
    default: break;
    }
    // Once Ctrl is down and the screen has an Edit action, every key counts as handled and true is
    // returned, even when nothing ran.
    if (!ctrlDown || !actions.m_Edit)
        return false;
    const UINT letter = LowerLetter(key);
    if (letter == 'e' && buttons.IsEnabled("Edit"))
        actions.m_Edit();
    else if ((letter == 'x' || letter == 'd') && buttons.IsEnabled("Delete") && actions.m_Delete)
        actions.m_Delete();
    return true;
}
