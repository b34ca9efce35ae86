/*
 * Builds the planning menu for one event from static tables and handles pointing and clicking on
 * its items. m_Mode, set before the window is made, picks one of the three CVenueMenu entries.
 * OnInitDialog copies that menu's heading, panel titles and item texts into the base's menu-panel
 * fields and fills m_HitCounts. ItemAt uses those counts to hit-test rows laid out from m_ItemTop,
 * m_PanelX, m_ItemHeight and m_ItemGap. Mouse moves keep the hovered panel and row, paint draws a
 * lit bar and lit text over that item, and a click looks the item up again in the tables to
 * request either a planning screen or the supplier directory with its category.
 */
#include "shell/frmVenuesMenu.h"

#include "framework/BitmapRoutines.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

namespace {

constexpr const char* SCREEN_KEY = "VENUESMENU";
constexpr UINT LIT_BAR = 697;
constexpr UINT LIT_LETTERS = 934;

// A Plan item names a screen and no category; OnElementClick tests m_Screen to choose which
// request to make.
constexpr CMenuItem Plan(const char* text, const char* screen)
{
    return {text, screen, nullptr};
}

// A Directory item has no screen, so a click on it requests ADVERTISERS with the category as
// sub-key.
constexpr CMenuItem Directory(const char* text, const char* category)
{
    return {text, nullptr, category};
}

const CMenuItem SERVICE_PLAN[] = {
    Plan("INVITATIONS", "INVITATIONS"),     Plan("MUSIC", "SERVICEMUSIC"), Plan("ORDER OF SERVICE", "ORDEROFSERVICE"),
    Plan("VOWS", "VOWS"),                   Plan("WEDDING PARTY", "WEDDINGPARTY"),
};
const CMenuItem SERVICE_HIRE[] = {
    Directory("BEAUTICIAN", "BEAUTICIANS"),
    Directory("CARS", "CARS"),
    Directory("HAIR DRESSER", "HAIR DRESSERS"),
    Directory("PHOTOGRAPHER", "PHOTOGRAPHERS"),
    Directory("SPECIALISTS", "SERVICESPECIALISTS"),
    Directory("VENUE", "SERVICEVENUES"),
    Directory("VIDEOGRAPHER", "VIDEOGRAPHERS"),
    Directory("WEDDING PLANNER", "WEDDING PLANNERS"),
};
const CMenuItem SERVICE_BUY[] = {
    Directory("ATTIRE FOR HER", "ATTIREFORHER"), Directory("ATTIRE FOR HIM", "ATTIREFORHIM"),
    Directory("FLOWERS", "FLOWERS"),             Directory("INSURANCE", "INSURANCE"),
    Directory("JEWELLERY", "RINGS"),
};
const CMenuItem RECEPTION_PLAN[] = {
    Plan("CATERING", "CATERINGDETAILS"),
    Plan("ITINERARY", "RECEPTIONITINERARY"),
    Plan("MUSIC", "RECEPTIONMUSIC"),
    Plan("SEATING", "SEATINGPLAN"),
};
const CMenuItem RECEPTION_HIRE[] = {
    Directory("CATERER", "CATERERS"),        Directory("DANCE TUITION", "DANCETUITION"),
    Directory("DISC JOCKEY", "DISCJOCKEYS"), Directory("ENTERTAINER", "ENTERTAINER"),
    Directory("FANCY DRESS", "FANCYDRESS"),  Directory("GIFT REGISTRY", "GIFTREGISTRY"),
    Directory("MARQUEE", "MARQUEE"),         Directory("MUSICIANS", "MUSICIANS"),
    Directory("VENUE", "RECEPTIONVENUES"),
};
const CMenuItem RECEPTION_BUY[] = {
    Directory("BALLOONS & DECS", "BALLOONSANDDECS"), Directory("FAVOURS & GIFTS", "FAVOURS"),
    Directory("PLACE SETTINGS", "PLACESETTINGS"),    Directory("STATIONERY", "STATIONERY"),
    Directory("WEDDING CAKE", "WEDDINGCAKE"),
};
const CMenuItem HONEYMOON_PLAN[] = {
    Plan("ITINERARY", "HONEYMOONITINERARY"),
};
const CMenuItem HONEYMOON_BOOK[] = {
    Directory("ACCOMMODATION", "HONEYMOONACCOMMODATION"),
    Directory("FLIGHTS", "FLIGHTS"),
    Directory("PACKAGE DEAL", "PACKAGEDEAL"),
};

// Panels run left to right in this order. m_PanelX and m_HitCounts hold three slots, so each menu
// keeps to three panels or fewer.
const CMenuPanel SERVICE_PANELS[] = {
    {"I NEED TO PLAN...", SERVICE_PLAN},
    {"I NEED TO HIRE...", SERVICE_HIRE},
    {"I NEED TO BUY...", SERVICE_BUY},
};
const CMenuPanel RECEPTION_PANELS[] = {
    {"I NEED TO PLAN...", RECEPTION_PLAN},
    {"I NEED TO HIRE...", RECEPTION_HIRE},
    {"I NEED TO BUY...", RECEPTION_BUY},
};
const CMenuPanel HONEYMOON_PANELS[] = {
    {"I NEED TO PLAN...", HONEYMOON_PLAN},
    {"I NEED TO BOOK...", HONEYMOON_BOOK},
};

// m_Mode is matched exactly against the first field, and the third field names the usage counter
// recorded when the menu opens.
const CVenueMenu MENUS[] = {
    {"SERVICE", "YOUR WEDDING SERVICE", "Service", SERVICE_PANELS},
    {"RECEPTION", "YOUR WEDDING RECEPTION", "Reception", RECEPTION_PANELS},
    {"HONEYMOON", "YOUR HONEYMOON", "Honeymoon", HONEYMOON_PANELS},
};

} // namespace

frmVenuesMenu::frmVenuesMenu(CWnd* owner) : frmBase(owner, IDD_FORM)
{
    m_UpToKey = "BIGEVENTS";
    m_ToolCommands.Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "VENUESSCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); });
}

// Linear search over the three menus; any other mode, an empty one included, gives null.
const CVenueMenu* frmVenuesMenu::FindMenu(const CString& mode)
{
    for (const CVenueMenu& menu : MENUS)
        if (mode == menu.m_Mode)
            return &menu;
    return nullptr;
}

BOOL frmVenuesMenu::OnInitDialog()
{
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_ShowMenuPanels = true;
    m_BorderWidth = 16;
    m_RightBand = 19;
    // With an unknown mode no counter is recorded, and no heading, titles or items are copied.
    if (const CVenueMenu* menu = FindMenu(m_Mode)) {
        RecordHit(menu->m_Counter);
        m_Heading = menu->m_Heading;
        m_MenuPanelCount = static_cast<int>(menu->m_Panels.size());
        for (int p = 0; p < m_MenuPanelCount; ++p) {
            const CMenuPanel& panel = menu->m_Panels[static_cast<size_t>(p)];
            m_MenuPanelTitles[p] = panel.m_Title;
            m_MenuItemCounts[p] = static_cast<int>(panel.m_Items.size());
            for (int r = 0; r < m_MenuItemCounts[p]; ++r)
                m_MenuItems[MENU_PANEL_ITEMS * p + r] = panel.m_Items[static_cast<size_t>(r)].m_Text;
        }
    }
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    // Panels past m_MenuPanelCount get 0, so ItemAt tests no rows there; the honeymoon menu, for
    // example, leaves the third panel at 0.
    for (int p = 0; p < 3; ++p)
        m_HitCounts[p] = p < m_MenuPanelCount ? m_MenuItemCounts[p] : 0;
    return TRUE;
}

bool frmVenuesMenu::ItemAt(CPoint point, int& panel, int& row) const
{
    // Row r of panel p starts at y = m_ItemTop + r * (m_ItemHeight + m_ItemGap); with the
    // defaults, row 2 starts at 134 + 2 * 39 = 212. Panels and rows are tried in order, and the
    // first hit wins.
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < m_HitCounts[p]; ++r)
            if (PointInRect(point.x, point.y, m_PanelX[p], m_ItemTop + r * (m_ItemHeight + m_ItemGap), m_ItemWidth,
                            m_ItemHeight)) {
                panel = p;
                row = r;
                return true;
            }
    return false;
}

void frmVenuesMenu::OnMouseMove(UINT flags, CPoint point)
{
    int panel = 0;
    int row = 0;
    if (ItemAt(point, panel, row)) {
        m_HoverPanel = panel;
        m_HoverRow = row;
        m_HoverActive = true;
        // Every move over an item sets the hand cursor and repaints. Away from all items, a
        // repaint happens only once, when the hover is first lost.
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        Invalidate(FALSE);
    } else if (m_HoverActive) {
        m_HoverActive = false;
        Invalidate(FALSE);
    }
    frmBase::OnMouseMove(flags, point);
}

void frmVenuesMenu::OnPaintContent(CDC* dc)
{
    if (!m_HoverActive)
        return;
    // The lit bar and text use fixed numbers that match the default geometry: 39 is the row pitch
    // (30 + 9), 134 is the item top, and 56 + 243p places the text in panel p, where 243 is the
    // spacing of m_PanelX. Changing the geometry fields does not move these.
    DrawBitmap(dc, LIT_BAR, m_PanelX[m_HoverPanel] - 7, 134 + 39 * m_HoverRow - 2, 221, 34, 0, 0);
    DrawLetterText(dc, LIT_LETTERS, ELetterSet::Menu, m_MenuItems[MENU_PANEL_ITEMS * m_HoverPanel + m_HoverRow],
                   56 + 243 * m_HoverPanel, 144 + 39 * m_HoverRow);
}

void frmVenuesMenu::OnElementClick(UINT flags, CPoint point)
{
    // Tool buttons are handled on every click, before the item check.
    m_ToolCommands.Press(m_ToolButtons);
    const CVenueMenu* menu = FindMenu(m_Mode);
    // The hovered panel and row are checked against the menu's own tables before indexing, so a
    // hover beyond the menu's size does nothing.
    if (m_HoverActive && menu && m_HoverPanel < static_cast<int>(menu->m_Panels.size())) {
        std::span<const CMenuItem> items = menu->m_Panels[static_cast<size_t>(m_HoverPanel)].m_Items;
        if (m_HoverRow < static_cast<int>(items.size())) {
            const CMenuItem& item = items[static_cast<size_t>(m_HoverRow)];
            // A null m_Screen marks a directory item, whose category is sent as the sub-key of
            // ADVERTISERS.
            if (item.m_Screen)
                CScreenHistory::RequestScreen(SCREEN_KEY, item.m_Screen);
            else
                CScreenHistory::RequestScreen(SCREEN_KEY, "ADVERTISERS", item.m_Category);
        }
    }
    frmBase::OnElementClick(flags, point);
}
