// The big events hub and the planning menus: what each tile and item asks
// for, which item the pointer lights, and the lit drawing.

#include "CScreenFixture.h"

#include "shell/frmVenues.h"
#include "shell/frmVenuesMenu.h"

#include <string>

namespace {

// TileAt maps a point on the hub to the event tile it lights, or 0 for none. The cases pair points
// one pixel apart: (22,91) gives tile 1 while (21,91) gives 0, which pins tile 1's left edge, and
// (10,60) and (480,480) sit on no tile.
TEST(VenueTiles, PointsLightTheirEvent)
{
    struct Case {
        int x, y, tile;
    } cases[] = {
        {22, 91, 1},  {346, 168, 1}, {452, 232, 1}, {96, 257, 2},  {506, 331, 2}, {29, 186, 2},
        {238, 336, 3}, {401, 499, 3}, {41, 416, 3}, {21, 91, 0},   {10, 60, 0},   {480, 480, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmVenues::TileAt(c.x, c.y), c.tile) << c.x << "," << c.y;
}

// The notice corner takes x below 10 and y above 500: (9,501) and (0,559) are inside, and one step
// right to x=10 or up to y=500 leaves it.
TEST(VenueTiles, OnlyTheBottomLeftCornerOpensTheNotice)
{
    EXPECT_TRUE(frmVenues::IsNoticeCorner(9, 501));
    EXPECT_TRUE(frmVenues::IsNoticeCorner(0, 559));
    EXPECT_FALSE(frmVenues::IsNoticeCorner(10, 501));
    EXPECT_FALSE(frmVenues::IsNoticeCorner(9, 500));
}

class HubTest : public CScreenFixture {
protected:
    // The hub window is destroyed only when the driver reports one, so a test that stops before
    // Open does not destroy a window that never opened.
    void TearDown() override
    {
        if (m_Driver.Window())
            m_Hub.DestroyWindow();
        CScreenFixture::TearDown();
    }
    frmVenues m_Hub;
    CFormDriver m_Driver;
};

// The click handler picks the menu from m_HoverTile, not from the click point, so each tile is set
// by hand and clicked at (0,0). Tile 1 asks for SERVICEMENU, 2 for RECEPTIONMENU and 3 for
// HONEYMOONMENU, all under VENUESMENU, and the hub records itself as VENUESSCREEN.
TEST_F(HubTest, EventsOpenTheirMenusAndTheCornerOpensTheNotice)
{
    m_Driver.Open(m_Hub);
    EXPECT_NE(m_Hub.m_ToolButtons.FindButton("UpTo"), nullptr);
    const char* menus[] = {"SERVICEMENU", "RECEPTIONMENU", "HONEYMOONMENU"};
    for (int tile = 1; tile <= 3; ++tile) {
        // The request is cleared before each click so that a request left by the previous tile
        // cannot pass the check.
        g_RequestedScreen.Empty();
        m_Hub.m_HoverTile = tile;
        m_Hub.OnElementClick(0, CPoint(0, 0));
        EXPECT_EQ(g_RequestedScreen, CString("VENUESMENU"));
        EXPECT_EQ(g_RequestedSubKey, CString(menus[tile - 1]));
        EXPECT_EQ(g_CurrentScreen, CString("VENUESSCREEN"));
    }
    g_RequestedScreen.Empty();
    m_Hub.m_HoverTile = 0;
    m_Hub.OnElementClick(0, CPoint(600, 300));
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());

    int notices = 0;
    // The hook ends each modal with IDOK and counts it, so the double-clicks do not wait on an
    // open notice.
    CWndDriver::WhenModalShown([&notices](CDialog& d) {
        ++notices;
        d.EndDialog(IDOK);
    }, 2000);
    // (10,501) lies one pixel right of the corner and opens nothing; (9,501) opens the notice,
    // which gives a count of one.
    m_Hub.OnElementDoubleClick(0, CPoint(10, 501));
    m_Hub.OnElementDoubleClick(0, CPoint(9, 501));
    EXPECT_EQ(notices, 1);
}

TEST_F(HubTest, PointingLightsOneEventAndLeavingClearsIt)
{
    m_Driver.Open(m_Hub);
    CWndImage plain = m_Driver.Grab();
    // (100,120) falls in tile 1; ProcessEvents lets the move and the repaint run before
    // m_HoverTile and the image are read.
    m_Driver.MouseMove(CPoint(100, 120));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Hub.m_HoverTile, 1);
    CWndImage lit = m_Driver.Grab();
    int changed = 0;
    // Samples every second pixel of the box spanned by tile 1's test points, x 22 to 452 and y 78
    // to 232; more than 50 changed pixels show the tile is drawn lit.
    for (int x = 22; x < 453; x += 2)
        for (int y = 78; y < 233; y += 2)
            changed += plain.Pixel(x, y) != lit.Pixel(x, y);
    EXPECT_GT(changed, 50);
    m_Driver.MouseMove(CPoint(480, 480));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Hub.m_HoverTile, 0);
}

// Every item of the three menus and what a click on it asks for.
struct ExpectedItem {
    // mode names the menu that holds the item; panel counts columns from 0, and row counts items
    // down from 0 within that panel.
    const char* mode;
    int panel, row;
    const char* screen;
    const char* subKey; // empty for a planning screen
};

// Rows are grouped by mode, so the item test reopens a menu only when the mode changes. Each
// panel's rows run from 0 without gaps and match the counts in MENUS; for example, the service
// menu's panel 1 has rows 0 to 7, eight items.
const ExpectedItem ITEMS[] = {
    {"SERVICE", 0, 0, "INVITATIONS", ""},
    {"SERVICE", 0, 1, "SERVICEMUSIC", ""},
    {"SERVICE", 0, 2, "ORDEROFSERVICE", ""},
    {"SERVICE", 0, 3, "VOWS", ""},
    {"SERVICE", 0, 4, "WEDDINGPARTY", ""},
    {"SERVICE", 1, 0, "ADVERTISERS", "BEAUTICIANS"},
    {"SERVICE", 1, 1, "ADVERTISERS", "CARS"},
    {"SERVICE", 1, 2, "ADVERTISERS", "HAIR DRESSERS"},
    {"SERVICE", 1, 3, "ADVERTISERS", "PHOTOGRAPHERS"},
    {"SERVICE", 1, 4, "ADVERTISERS", "SERVICESPECIALISTS"},
    {"SERVICE", 1, 5, "ADVERTISERS", "SERVICEVENUES"},
    {"SERVICE", 1, 6, "ADVERTISERS", "VIDEOGRAPHERS"},
    {"SERVICE", 1, 7, "ADVERTISERS", "WEDDING PLANNERS"},
    {"SERVICE", 2, 0, "ADVERTISERS", "ATTIREFORHER"},
    {"SERVICE", 2, 1, "ADVERTISERS", "ATTIREFORHIM"},
    {"SERVICE", 2, 2, "ADVERTISERS", "FLOWERS"},
    {"SERVICE", 2, 3, "ADVERTISERS", "INSURANCE"},
    {"SERVICE", 2, 4, "ADVERTISERS", "RINGS"},
    {"RECEPTION", 0, 0, "CATERINGDETAILS", ""},
    {"RECEPTION", 0, 1, "RECEPTIONITINERARY", ""},
    {"RECEPTION", 0, 2, "RECEPTIONMUSIC", ""},
    {"RECEPTION", 0, 3, "SEATINGPLAN", ""},
    {"RECEPTION", 1, 0, "ADVERTISERS", "CATERERS"},
    {"RECEPTION", 1, 1, "ADVERTISERS", "DANCETUITION"},
    {"RECEPTION", 1, 2, "ADVERTISERS", "DISCJOCKEYS"},
    {"RECEPTION", 1, 3, "ADVERTISERS", "ENTERTAINER"},
    {"RECEPTION", 1, 4, "ADVERTISERS", "FANCYDRESS"},
    {"RECEPTION", 1, 5, "ADVERTISERS", "GIFTREGISTRY"},
    {"RECEPTION", 1, 6, "ADVERTISERS", "MARQUEE"},
    {"RECEPTION", 1, 7, "ADVERTISERS", "MUSICIANS"},
    {"RECEPTION", 1, 8, "ADVERTISERS", "RECEPTIONVENUES"},
    {"RECEPTION", 2, 0, "ADVERTISERS", "BALLOONSANDDECS"},
    {"RECEPTION", 2, 1, "ADVERTISERS", "FAVOURS"},
    {"RECEPTION", 2, 2, "ADVERTISERS", "PLACESETTINGS"},
    {"RECEPTION", 2, 3, "ADVERTISERS", "STATIONERY"},
    {"RECEPTION", 2, 4, "ADVERTISERS", "WEDDINGCAKE"},
    {"HONEYMOON", 0, 0, "HONEYMOONITINERARY", ""},
    {"HONEYMOON", 1, 0, "ADVERTISERS", "HONEYMOONACCOMMODATION"},
    {"HONEYMOON", 1, 1, "ADVERTISERS", "FLIGHTS"},
    {"HONEYMOON", 1, 2, "ADVERTISERS", "PACKAGEDEAL"},
};

// counter names the visit counter that rises once per opening, and counts gives the number of
// items in panels 0, 1 and 2; honeymoon's 0 leaves its third panel empty.
struct ExpectedMenu {
    const char* mode;
    const char* heading;
    const char* counter;
    int counts[3];
};

const ExpectedMenu MENUS[] = {
    {"SERVICE", "YOUR WEDDING SERVICE", "Service", {5, 8, 5}},
    {"RECEPTION", "YOUR WEDDING RECEPTION", "Reception", {4, 9, 5}},
    {"HONEYMOON", "YOUR HONEYMOON", "Honeymoon", {1, 3, 0}},
};

class MenuTest : public CScreenFixture {
protected:
    // m_Mode is set before Open because the heading and panel counts are checked straight after
    // opening; each call replaces the previous menu object.
    void OpenMenu(const char* mode)
    {
        m_Menu = std::make_unique<frmVenuesMenu>();
        m_Menu->m_Mode = mode;
        m_Driver.Open(*m_Menu);
    }
    void TearDown() override
    {
        if (m_Menu && m_Driver.Window())
            m_Menu->DestroyWindow();
        CScreenFixture::TearDown();
    }
    std::unique_ptr<frmVenuesMenu> m_Menu;
    CFormDriver m_Driver;
};

TEST_F(MenuTest, EachModeFillsItsPanelsAndCountsItsVisit)
{
    for (const ExpectedMenu& expected : MENUS) {
        int before = Hits(expected.counter);
        OpenMenu(expected.mode);
        EXPECT_EQ(m_Menu->m_Heading, CString(expected.heading));
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(m_Menu->m_HitCounts[p], expected.counts[p]) << expected.mode << " panel " << p;
        EXPECT_EQ(Hits(expected.counter), before + 1) << expected.mode;
        m_Menu->DestroyWindow();
    }
}

TEST_F(MenuTest, EveryItemLightsAtItsRowAndAsksForItsTarget)
{
    // open remembers which mode's menu is showing; it starts empty, so the first item always opens
    // its menu.
    const char* open = "";
    for (const ExpectedItem& item : ITEMS) {
        if (std::string(open) != item.mode) {
            if (m_Menu)
                m_Menu->DestroyWindow();
            OpenMenu(item.mode);
            open = item.mode;
        }
        // Rows begin at y 134 and repeat every 39 pixels, so +15 aims at a row's middle: row 2
        // gives 134 + 78 + 15 = 227. The x value is 100 pixels into the item's panel.
        CPoint point(m_Menu->m_PanelX[item.panel] + 100, 134 + 39 * item.row + 15);
        m_Menu->OnMouseMove(0, point);
        ASSERT_TRUE(m_Menu->m_HoverActive) << item.screen << " " << item.subKey;
        EXPECT_EQ(m_Menu->m_HoverPanel, item.panel);
        EXPECT_EQ(m_Menu->m_HoverRow, item.row);
        g_RequestedScreen.Empty();
        // A sentinel value: items with an empty subKey must leave it as "unchanged", which shows
        // that a planning screen asks for its screen without a sub-key.
        g_RequestedSubKey = "unchanged";
        m_Menu->OnElementClick(0, point);
        EXPECT_EQ(g_RequestedScreen, CString(item.screen)) << item.mode << item.panel << item.row;
        EXPECT_EQ(g_RequestedSubKey, CString(*item.subKey ? item.subKey : "unchanged")) << item.screen;
        EXPECT_EQ(g_CurrentScreen, CString("VENUESMENU"));
    }
}

TEST_F(MenuTest, RowsAreThirtyHighWithNineBetween)
{
    OpenMenu("SERVICE");
    // Row r starts at 134 + 39r. Row 0 lights through 164, 165 to 172 is the gap, row 1 starts at
    // 173 and row 4 at 290. 329 would start row 5, which panel 0's five items never reach.
    struct Case {
        int y;
        int row; // -1: nothing lit
    } cases[] = {{133, -1}, {134, 0}, {164, 0}, {165, -1}, {172, -1}, {173, 1}, {290, 4}, {329, -1}};
    for (const Case& c : cases) {
        int panel = 0;
        int row = 0;
        bool lit = m_Menu->ItemAt(CPoint(41, c.y), panel, row);
        EXPECT_EQ(lit, c.row >= 0) << c.y;
        if (lit) {
            EXPECT_EQ(row, c.row) << c.y;
        }
    }
    int panel = 0;
    int row = 0;
    EXPECT_TRUE(m_Menu->ItemAt(CPoint(253, 134), panel, row)); // right edge included
    EXPECT_FALSE(m_Menu->ItemAt(CPoint(254, 134), panel, row));
}

TEST_F(MenuTest, HoneymoonHasNoThirdColumnAndAnEmptyClickAsksNothing)
{
    OpenMenu("HONEYMOON");
    // (600,150) lies in row 0's band, yet with no third column nothing lights, and a click there
    // requests nothing.
    m_Menu->OnMouseMove(0, CPoint(600, 150));
    EXPECT_FALSE(m_Menu->m_HoverActive);
    m_Menu->OnElementClick(0, CPoint(600, 150));
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    EXPECT_NE(m_Menu->m_ToolButtons.FindButton("UpTo"), nullptr);
}

TEST_F(MenuTest, UpGoesToTheHubAndHomeToTheTitleScreen)
{
    OpenMenu("SERVICE");
    struct Case {
        const char* button;
        const char* screen;
    } cases[] = {{"UpTo", "VENUESSCREEN"}, {"Home", "TITLESCREEN"}};
    for (const Case& c : cases) {
        g_RequestedScreen.Empty();
        CToolButton* button = m_Menu->m_ToolButtons.FindButton(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // Clicks go to whichever tool button has m_Hover set, so the test sets it, clicks anywhere
        // and then clears it; if it were left set, the second case would find two hovering
        // buttons.
        button->m_Hover = true;
        m_Menu->OnElementClick(0, CPoint(0, 0));
        button->m_Hover = false;
        EXPECT_EQ(g_RequestedScreen, CString(c.screen)) << c.button;
        EXPECT_EQ(g_CurrentScreen, CString("VENUESMENU"));
    }
}

TEST_F(HubTest, UpAndHomeBothGoToTheTitleScreen)
{
    m_Driver.Open(m_Hub);
    // Unlike the menu, whose Up goes to VENUESSCREEN, both hub buttons request TITLESCREEN.
    for (const char* key : {"UpTo", "Home"}) {
        g_RequestedScreen.Empty();
        CToolButton* button = m_Hub.m_ToolButtons.FindButton(key);
        ASSERT_NE(button, nullptr) << key;
        button->m_Hover = true;
        m_Hub.OnElementClick(0, CPoint(0, 0));
        button->m_Hover = false;
        EXPECT_EQ(g_RequestedScreen, CString("TITLESCREEN")) << key;
    }
}

TEST_F(MenuTest, TheLitItemIsDrawnOnItsBar)
{
    OpenMenu("RECEPTION");
    CWndImage plain = m_Driver.Grab();
    // y = 134 + 39*2 + 10 = 222 lies in row 2, so this move lights a row-2 item.
    m_Driver.MouseMove(CPoint(300, 134 + 39 * 2 + 10));
    CWndDriver::ProcessEvents();
    ASSERT_TRUE(m_Menu->m_HoverActive);
    CWndImage lit = m_Driver.Grab();
    int insideBar = 0;
    int outside = 0;
    for (int x = 0; x < 780; x += 2)
        for (int y = 90; y < 540; y += 2) {
            bool differs = plain.Pixel(x, y) != lit.Pixel(x, y);
            // The bar box starts 7 pixels left of x 284 and 2 above row 2's top (212), and is 221
            // wide and 34 high: x 277 to 497, y 210 to 243. Every changed pixel must fall inside
            // it.
            bool onBar = x >= 284 - 7 && x < 284 - 7 + 221 && y >= 134 + 78 - 2 && y < 134 + 78 - 2 + 34;
            (onBar ? insideBar : outside) += differs;
        }
    EXPECT_GT(insideBar, 100);
    EXPECT_EQ(outside, 0);
}

} // namespace
