/*
 * Keeps a process-wide list of popup registrations so the shell can make and query popups it does
 * not own. Each lookup is a linear search by name. Create hands ownership of the new popup to the
 * caller, and Choice reads the popup's value after it has run.
 */
#include "shell/CPopupTable.h"

#include "data/DebugLog.h"

#include <cassert>
#include <vector>

namespace {

std::vector<CPopupKey>& Registered()
{
    // A function-local static is built on its first call, so the list exists before any
    // registration uses it.
    static std::vector<CPopupKey> popups;
    return popups;
}

const CPopupKey* FindIn(const CString& name, const CPopupKey* first, const CPopupKey* last)
{
    for (const CPopupKey* popup = first; popup != last; ++popup)
        if (name == popup->m_Name)
            return popup;
    return nullptr;
}

const CPopupKey* Find(const CString& name)
{
    std::vector<CPopupKey>& registered = Registered();
    return FindIn(name, registered.data(), registered.data() + registered.size());
}

} // namespace

void CPopupTable::Register(const CPopupKey& popup)
{
    // A duplicate leaves the first registration in place; under NDEBUG the assert is compiled out
    // and the call just returns.
    if (IsRegistered(popup.m_Name)) {
        assert(!"a popup name is registered twice");
        return;
    }
    Registered().push_back(popup);
}

std::unique_ptr<frmBase> CPopupTable::Create(const CString& name, CWnd* parent)
{
    const CPopupKey* popup = Find(name);
    if (!popup) {
        // Every name the shell opens is registered by its subsystem.
        assert(!"no popup is registered for this name");
        WriteDebugLog("no popup is registered for the name " + name);
        return nullptr;
    }
    return std::unique_ptr<frmBase>(popup->m_Create(parent));
}

CString CPopupTable::Choice(const CString& name, frmBase& popup)
{
    const CPopupKey* entry = Find(name);
    // An unknown name and a popup with no choice function both give an empty string.
    return entry && entry->m_Choice ? entry->m_Choice(popup) : CString();
}

bool CPopupTable::IsRegistered(const CString& name)
{
    std::vector<CPopupKey>& registered = Registered();
    return FindIn(name, registered.data(), registered.data() + registered.size()) != nullptr;
}

void CPopupTable::ResetForTests()
{
    Registered().clear();
}
