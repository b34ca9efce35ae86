#include "shell/CScreenTable.h"

// Stand-ins of screens and popups still being built. When a subsystem
// registers the real one, the stand-in's class and header leave
// shell/standins/ in the same change: two classes of one name in one
// program break silently.
#include "shell/frmStandInScreen.h"
#include "shell/frmTitleForm.h"
#include "shell/frmVenues.h"
#include "shell/frmVenuesMenu.h"

#include <cassert>
#include <vector>

namespace {

constexpr UINT IDD_ARTICLE = 1042; // the template that hosts the web browser

template <class Screen>
frmBase* Make(CWnd*)
{
    return new Screen(nullptr);
}

// Screens not yet built that need nothing of the switcher but their key.
template <const char* Key, UINT Template = IDD_FORM>
frmBase* MakeStandIn(CWnd*)
{
    return new frmStandInScreen(Key, nullptr, Template);
}

template <class Screen, void (Screen::*... Loaders)()>
void Load(frmBase& screen)
{
    Screen& typed = static_cast<Screen&>(screen);
    ((typed.*Loaders)(), ...);
}

constexpr char GUESTLIST[] = "GUESTLIST";
constexpr char CHECKLIST[] = "CHECKLIST";
constexpr char CATERINGDETAILS[] = "CATERINGDETAILS";
constexpr char DIETARYREQUIREMENTS[] = "DIETARYREQUIREMENTS";
constexpr char SUMMARY[] = "SUMMARY";
constexpr char ALLSEEINGEYE[] = "ALLSEEINGEYE";
constexpr char ARTICLES[] = "ARTICLES";
constexpr char ARTICLE[] = "ARTICLE";
constexpr char SEATINGPLAN[] = "SEATINGPLAN";
constexpr char COSTS[] = "COSTS";
constexpr char ORDEROFSERVICE[] = "ORDEROFSERVICE";
constexpr char VOWS[] = "VOWS";
constexpr char RECEPTIONITINERARY[] = "RECEPTIONITINERARY";
constexpr char HONEYMOONITINERARY[] = "HONEYMOONITINERARY";
constexpr char SERVICEMUSIC[] = "SERVICEMUSIC";
constexpr char RECEPTIONMUSIC[] = "RECEPTIONMUSIC";
constexpr char WEDDINGPARTY[] = "WEDDINGPARTY";
constexpr char INVITATIONS[] = "INVITATIONS";
constexpr char ADVERTISERS[] = "ADVERTISERS";
constexpr char SERVICEADDRESSBOOK[] = "SERVICEADDRESSBOOK";
constexpr char DOCUMENTS[] = "DOCUMENTS";

const CMenuKey MENU_KEYS[] = {
    {"SERVICEMENU", "SERVICE", "Orvanta: Service Menu"},
    {"RECEPTIONMENU", "RECEPTION", "Orvanta: Reception Menu"},
    {"HONEYMOONMENU", "HONEYMOON", "Orvanta: Honeymoon Menu"},
};

void PrepareMenu(frmBase& screen, const CString& subKey, CString& title)
{
    const CMenuKey* menu = CScreenTable::FindMenu(subKey);
    static_cast<frmVenuesMenu&>(screen).m_Mode = menu->m_Mode;
    title = menu->m_Title;
}

bool IsMenuKey(const CString& subKey)
{
    return CScreenTable::FindMenu(subKey) != nullptr;
}

// The built-in table: the shell's own screens and the stand-ins of screens
// still being built. A subsystem's registration takes the place of its key.
const CScreenKey BUILT_IN_KEYS[] = {
    {"TITLESCREEN", "Orvanta: Welcome", IDD_FORM, true, Make<frmTitleForm>, nullptr, nullptr, nullptr},
    {"VENUESSCREEN", "Orvanta: Venues", IDD_FORM, true, Make<frmVenues>, nullptr, nullptr, nullptr},
    {"VENUESMENU", nullptr, IDD_FORM, false, Make<frmVenuesMenu>, PrepareMenu, IsMenuKey, nullptr},
    {"ADVERTISERS", "Orvanta", IDD_FORM, false, MakeStandIn<ADVERTISERS>, nullptr, nullptr, nullptr},
    {"GUESTLIST", "Orvanta: Guest List", IDD_FORM, false, MakeStandIn<GUESTLIST>, nullptr, nullptr, nullptr},
    {"CHECKLIST", "Orvanta: Check List", IDD_FORM, false, MakeStandIn<CHECKLIST>, nullptr, nullptr, nullptr},
    {"ALLSEEINGEYE", "Orvanta: Dir Ivurur Ivu", IDD_FORM, false, MakeStandIn<ALLSEEINGEYE>, nullptr, nullptr,
     nullptr},
    {"ARTICLES", "Orvanta: Articles", IDD_FORM, false, MakeStandIn<ARTICLES>, nullptr, nullptr, nullptr},
    {"ARTICLE", "Artilce", IDD_ARTICLE, false, MakeStandIn<ARTICLE, IDD_ARTICLE>, nullptr, nullptr, nullptr},
    {"SEATINGPLAN", "Orvanta: Seating Plan", IDD_FORM, false, MakeStandIn<SEATINGPLAN>, nullptr, nullptr, nullptr},
    {"COSTS", "Orvanta: Budget", IDD_FORM, false, MakeStandIn<COSTS>, nullptr, nullptr, nullptr},
    {"ORDEROFSERVICE", "Orvanta: Order Of Service", IDD_FORM, false, MakeStandIn<ORDEROFSERVICE>, nullptr, nullptr,
     nullptr},
    {"VOWS", "Orvanta: Vows", IDD_FORM, false, MakeStandIn<VOWS>, nullptr, nullptr, nullptr},
    {"SERVICEMUSIC", "Orvanta: Service Music", IDD_FORM, false, MakeStandIn<SERVICEMUSIC>, nullptr, nullptr,
     nullptr},
    {"RECEPTIONMUSIC", "Orvanta: Reception Music", IDD_FORM, false, MakeStandIn<RECEPTIONMUSIC>, nullptr, nullptr,
     nullptr},
    {"WEDDINGPARTY", "Orvanta: Wedding Party", IDD_FORM, false, MakeStandIn<WEDDINGPARTY>, nullptr, nullptr,
     nullptr},
    {"RECEPTIONITINERARY", "Orvanta: Reception Itinerary", IDD_FORM, false, MakeStandIn<RECEPTIONITINERARY>, nullptr,
     nullptr, nullptr},
    {"HONEYMOONITINERARY", "Orvanta: Honeymoon Itinerary", IDD_FORM, false, MakeStandIn<HONEYMOONITINERARY>, nullptr,
     nullptr, nullptr},
    {"INVITATIONS", "Orvanta: Invitations", IDD_FORM, false, MakeStandIn<INVITATIONS>, nullptr, nullptr, nullptr},
    {"DIETARYREQUIREMENTS", "Orvanta: Dietary Requirements", IDD_FORM, false, MakeStandIn<DIETARYREQUIREMENTS>,
     nullptr, nullptr, nullptr},
    {"CATERINGDETAILS", "Orvanta: Catering Details", IDD_FORM, false, MakeStandIn<CATERINGDETAILS>, nullptr, nullptr,
     nullptr},
    {"SUMMARY", "Orvanta: Summary", IDD_FORM, false, MakeStandIn<SUMMARY>, nullptr, nullptr, nullptr},
    {"SERVICEADDRESSBOOK", "Orvanta: Service Address Book", IDD_FORM, false, MakeStandIn<SERVICEADDRESSBOOK>,
     nullptr, nullptr, nullptr},
    {"DOCUMENTS", "Orvanta: Associated Documents", IDD_FORM, false, MakeStandIn<DOCUMENTS>, nullptr, nullptr,
     nullptr},
};

struct CScreenKeys {
    std::vector<CScreenKey> m_Keys{std::begin(BUILT_IN_KEYS), std::end(BUILT_IN_KEYS)};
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
