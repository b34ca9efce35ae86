/*
 * Holds the screen table and a fixed table of the three venue menus. The table starts with the
 * shell's three built-in keys, and each key a subsystem registers is added to it. A registration
 * under a built-in key overwrites that entry where it stands, so the built-ins keep their
 * positions; any other key is appended. CanShow needs the key to be found and, when the entry has
 * a sub-key test, the test to pass. For the venues menu that test accepts only the menu sub-keys.
 */
#include "shell/CScreenTable.h"

#include "shell/frmTitleForm.h"
#include "shell/frmVenues.h"
#include "shell/frmVenuesMenu.h"

#include <cassert>
#include <vector>

namespace {

template <class Screen>
frmBase* Make(CWnd*)
{
    // The parent argument is ignored, and each screen is constructed with a null parent.
    return new Screen(nullptr);
}

const CMenuKey MENU_KEYS[] = {
    {"SERVICEMENU", "SERVICE", "Orvanta: Service Menu"},
    {"RECEPTIONMENU", "RECEPTION", "Orvanta: Reception Menu"},
    {"HONEYMOONMENU", "HONEYMOON", "Orvanta: Honeymoon Menu"},
};

void PrepareMenu(frmBase& screen, const CString& subKey, CString& title)
{
    const CMenuKey* menu = CScreenTable::FindMenu(subKey);
    // FindMenu's result is not checked here. The precondition is that CanShow has already passed
    // the sub-key through IsMenuKey, as the switcher does before it shows a screen.
    static_cast<frmVenuesMenu&>(screen).m_Mode = menu->m_Mode;
    title = menu->m_Title;
}

bool IsMenuKey(const CString& subKey)
{
    return CScreenTable::FindMenu(subKey) != nullptr;
}

// The shell's own screens; every other key is registered by its subsystem.
const CScreenKey BUILT_IN_KEYS[] = {
    {"TITLESCREEN", "Orvanta: Welcome", IDD_FORM, true, Make<frmTitleForm>, nullptr, nullptr, nullptr},
    {"VENUESSCREEN", "Orvanta: Venues", IDD_FORM, true, Make<frmVenues>, nullptr, nullptr, nullptr},
    {"VENUESMENU", nullptr, IDD_FORM, false, Make<frmVenuesMenu>, PrepareMenu, IsMenuKey, nullptr},
};

struct CScreenKeys {
    std::vector<CScreenKey> m_Keys{std::begin(BUILT_IN_KEYS), std::end(BUILT_IN_KEYS)};
    // Starts all false, so a built-in entry counts as registered only once a subsystem registers
    // its key over it.
    std::vector<bool> m_Registered = std::vector<bool>(m_Keys.size(), false);
};

CScreenKeys& Table()
{
    static CScreenKeys table;
    return table;
}

} // namespace

void CScreenTable::Register(const CScreenKey& screen)
{
    CScreenKeys& table = Table();
    for (size_t i = 0; i < table.m_Keys.size(); ++i) {
        if (CString(screen.m_Key) != table.m_Keys[i].m_Key)
            continue;
        // A second registration of the same key is refused, and the entry already stored stays.
        if (table.m_Registered[i]) {
            assert(!"a screen key is registered twice");
            return;
        }
        table.m_Keys[i] = screen;
        table.m_Registered[i] = true;
        return;
    }
    table.m_Keys.push_back(screen);
    table.m_Registered.push_back(true);
}

bool CScreenTable::IsRegistered(const CString& key)
{
    CScreenKeys& table = Table();
    for (size_t i = 0; i < table.m_Keys.size(); ++i)
        if (key == table.m_Keys[i].m_Key)
            return table.m_Registered[i];
    return false;
}

void CScreenTable::ResetForTests()
{
    // Rebuilds the table from the built-in keys alone, which drops every registration and every
    // appended key.
    Table() = CScreenKeys();
}

std::span<const CScreenKey> CScreenTable::Keys()
{
    return Table().m_Keys;
}

std::span<const CMenuKey> CScreenTable::MenuKeys()
{
    return MENU_KEYS;
}

const CScreenKey* CScreenTable::Find(const CString& key)
{
    for (const CScreenKey& entry : Keys())
        if (key == entry.m_Key)
            return &entry;
    return nullptr;
}

const CMenuKey* CScreenTable::FindMenu(const CString& subKey)
{
    for (const CMenuKey& menu : MENU_KEYS)
        if (subKey == menu.m_SubKey)
            return &menu;
    return nullptr;
}

bool CScreenTable::CanShow(const CString& key, const CString& subKey)
{
    const CScreenKey* entry = Find(key);
    return entry && (!entry->m_AcceptsSubKey || entry->m_AcceptsSubKey(subKey));
}
