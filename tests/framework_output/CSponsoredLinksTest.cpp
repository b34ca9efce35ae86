/*
 * Checks the sponsored-links panel against a real accounts table and an offscreen 32-bit frame.
 * Adverts are inserted as FeatureFormAds rows, and CSponsoredLinks::Load picks those for a screen
 * key and the wedding country. Draw lays the chosen banners out in a column and paints them, and
 * Turn, Hover and Click are then checked against that layout. Load must come before Draw, and Draw
 * before Hover or Click, because positions are only set by drawing. The shell open hook records
 * addresses rather than opening them.
 */
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSponsoredLinks.h"
#include "framework/SharedCountry.h"
#include "platform/gdi/CDC.h"
#include "platform/shell/ShellRoutines.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "tests/framework_output/CNoticeRecorder.h"
#include "tests/framework_output/TestPictures.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The panel's top-left corner and the client area it is drawn into; every layout check below is
// written as an offset from these.
constexpr int PANEL_X = 518;
constexpr int PANEL_Y = 39;
constexpr int CLIENT_WIDTH = 780;
constexpr int CLIENT_HEIGHT = 560;

// One FeatureFormAds row: the banner file name, the slot (MyPosition) it fills, and the web link,
// which is empty unless a test gives one.
struct Advert {
    const char* banner;
    int position;
    const char* link = "";
};

// A fresh plan whose wedding is in England, a screen-sized frame
// background to draw into, and every link the panel opens.
class SponsoredLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both the in-memory country and the Settings row are set, because Load refuses to fill
        // the panel while g_Country is empty.
        g_Country = "England";
        SetCountry("England");
        // A 32-bit bitmap selected into a memory DC takes the place of the window, so pixels can
        // be read back with GetPixel.
        m_Canvas.CreateBitmap(CLIENT_WIDTH, CLIENT_HEIGHT, 1, 32, nullptr);
        m_Frame.CreateCompatibleDC(nullptr);
        m_Frame.SelectObject(&m_Canvas);
        // Every address the panel tries to open is recorded instead, and returning true reports
        // the open as done.
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address.ToUtf8());
            return true;
        });
    }
    void TearDown() override
    {
        // Clearing the hook and the country keeps later tests from recording into this fixture or
        // starting with a country already set.
        shell::SetOpenHook(nullptr);
        g_Country.Empty();
    }

    static void SetCountry(const CString& country)
    {
        // Quotes are escaped so that names such as Côte d'Ivoire stay one SQL string.
        FixtureSql(g_MainConnection,
                   CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='Country'", EscapeQuotes(country)));
    }

    void AddAdverts(const std::vector<Advert>& adverts, const CString& key = "BUDGET",
                    const CString& country = "England", const char* active = "Y")
    {
        // Each row gets the next LinkID, starting at 1. An ASSERT failure here only leaves this
        // helper, so the calling test carries on.
        for (const Advert& advert : adverts)
            ASSERT_TRUE(FixtureSql(
                g_AccountsConnection,
                CString::Formatted("INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active, WebLink, "
                                   "Country, MyPosition) VALUES (%i, '%s', '%s', '%s', '%s', '%s', %i)",
                                   ++m_NextLinkId, EscapeQuotes(key), EscapeQuotes(advert.banner), active,
                                   EscapeQuotes(advert.link), EscapeQuotes(country), advert.position)));
    }

    // A banner file of one colour in the install's banner folder.
    void AddBanner(const std::string& name, int width, int height, COLORREF colour = RGB(200, 40, 40))
    {
        WriteBytes(m_Install.Folder().ToUtf8() + "/BannerImages/" + name, MakeBmp(width, height, colour));
    }

    void Draw(int height = 507)
    {
        // The background callback records the rectangle it is asked to fill instead of painting
        // it, so the test can check the strip the panel leaves.
        m_Panel.Draw(&m_Frame, CSize(CLIENT_WIDTH, CLIENT_HEIGHT), PANEL_X, PANEL_Y, height,
                     [this](CDC*, int x, int y, int width, int h) { m_Background.push_back(CRect(x, y, x + width, y + h)); });
    }

    std::string Shown() const
    {
        std::string shown;
        // Banners in the rotation tests are one letter long, so the last character of each shown
        // link's path, taken in list order, spells which advert holds each slot.
        for (const CSponsoredLink& link : m_Panel.m_SponsoredLinks)
            if (link.m_Shown)
                shown += link.m_ImagePath.Right(1).ToUtf8();
        return shown;
    }

    CTestInstall m_Install;
    CSponsoredLinks m_Panel;
    CBitmap m_Canvas;
    CDC m_Frame;
    std::vector<CRect> m_Background;
    std::vector<std::string> m_Opened;
    int m_NextLinkId = 0;
};

} // namespace

TEST_F(SponsoredLinksTest, AdvertsSharingASlotTakeTurnsInListOrder)
{
    // Slot 1 holds A, B and C, and slot 2 holds D and E. Each Turn moves every slot to its next
    // advert and wraps, so slot 1 goes A, B, C, A, B while slot 2 goes D, E, D, E, D.
    AddAdverts({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}, {"E", 2}});
    ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    EXPECT_EQ(m_Panel.m_SponsoredLinkCount, 5);
    EXPECT_EQ(Shown(), "AD");
    for (const char* expected : {"BE", "CD", "AE", "BD"}) {
        EXPECT_TRUE(m_Panel.Turn());
        EXPECT_EQ(Shown(), expected);
    }
}

// Turn returns false when no slot has a second advert, and the shown set stays as loaded.
TEST_F(SponsoredLinksTest, SlotsWithOneAdvertEachNeverTurn)
{
    AddAdverts({{"A", 1}, {"B", 2}});
    ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    EXPECT_FALSE(m_Panel.Turn());
    EXPECT_EQ(Shown(), "AB");
}

TEST_F(SponsoredLinksTest, ChoosesTheScreensActiveAdvertsForTheWeddingCountry)
{
    // Only A matches all three filters: B has another screen key, C another country, and D is
    // inactive.
    AddAdverts({{"A", 1}});
    AddAdverts({{"B", 1}}, "GUESTLIST");
    AddAdverts({{"C", 1}}, "BUDGET", "Wales");
    AddAdverts({{"D", 1}}, "BUDGET", "England", "N");
    AddAdverts({{"E", 2}}, "O'Brien's", "Côte d'Ivoire");

    ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    EXPECT_EQ(Shown(), "A");

    // Texts with quotes stay texts.
    g_Country = "Côte d'Ivoire";
    SetCountry("Côte d'Ivoire");
    ASSERT_TRUE(m_Panel.Load("O'Brien's", PANEL_X, PANEL_Y, 507));
    EXPECT_EQ(Shown(), "E");

    // Before a country is known there is no panel at all.
    g_Country.Empty();
    // With no country, Load fails and leaves the panel empty, hidden and ignoring clicks.
    EXPECT_FALSE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    EXPECT_EQ(m_Panel.m_SponsoredLinkCount, 0);
    EXPECT_FALSE(m_Panel.m_ShowAds);
    EXPECT_FALSE(m_Panel.Click(CPoint(PANEL_X + 100, PANEL_Y + 10)));
}

TEST_F(SponsoredLinksTest, BannersAreCentredInTheColumnAndStackedDownIt)
{
    AddBanner("narrow.bmp", 200, 100, RGB(10, 20, 30));
    AddBanner("wide.bmp", 300, 100);
    AddBanner("exact.bmp", 246, 100);
    AddAdverts({{"narrow.bmp", 1}, {"wide.bmp", 2}, {"exact.bmp", 3}});
    CNoticeRecorder notices;
    ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    Draw();

    // x is the column's left edge, 7 in from the panel. The 246-wide banner fills the column
    // exactly. The 200-wide one is centred, with (246 - 200) / 2 = 23 on its left. The 300-wide
    // one is wider than the column and starts at x. Each banner starts 6 below the one above: 0,
    // then 100 + 6 = 106, then 206 + 6 = 212.
    const int x = PANEL_X + 7;
    const CRect expected[] = {{x + 23, PANEL_Y, x + 223, PANEL_Y + 100},
                              {x, PANEL_Y + 106, x + 300, PANEL_Y + 206},
                              {x, PANEL_Y + 212, x + 246, PANEL_Y + 312}};
    for (int i = 0; i < 3; ++i) {
        const CSponsoredLink& link = m_Panel.m_SponsoredLinks[i];
        EXPECT_EQ(CRect(link.m_X, link.m_Y, link.m_X + link.m_Width, link.m_Y + link.m_Height), expected[i]) << i;
    }
    // Opposite corners of the narrow banner read back its colour, showing it is painted where its
    // rectangle says.
    EXPECT_EQ(m_Frame.GetPixel(x + 23, PANEL_Y), RGB(10, 20, 30));
    EXPECT_EQ(m_Frame.GetPixel(x + 222, PANEL_Y + 99), RGB(10, 20, 30));

    // Room below the banners (318 + 102 < 507): the advertisers picture.
    ASSERT_TRUE(m_Panel.m_ShowEyeAd);
    // m_EyeAdTop is PANEL_Y + 420, which is the panel's bottom less 87. The pixel check below
    // finds the picture's top two rows higher, at PANEL_Y + 418.
    EXPECT_EQ(m_Panel.m_EyeAdLeft, x);
    EXPECT_EQ(m_Panel.m_EyeAdTop, PANEL_Y + 507 - 87);
    CBitmap advertisers;
    ASSERT_TRUE(advertisers.LoadBitmap(IDB_ADVERTISERS));
    CDC picture;
    picture.CreateCompatibleDC(nullptr);
    picture.SelectObject(&advertisers);
    EXPECT_EQ(m_Frame.GetPixel(x + 120, PANEL_Y + 418 + 40), picture.GetPixel(120, 40)) << "drawn at y + 418";

    // The background strip and the two-line divider.
    ASSERT_EQ(m_Background.size(), 1u);
    // The strip runs from the panel's left edge and y 26 to two pixels inside the client's right
    // and bottom edges.
    EXPECT_EQ(m_Background[0], CRect(PANEL_X, 26, CLIENT_WIDTH - 2, CLIENT_HEIGHT - 2));
    // The two pixel columns just left of the panel form the divider, each in its own colour.
    EXPECT_EQ(m_Frame.GetPixel(PANEL_X - 2, 300), COLORREF(0xC8AA96));
    EXPECT_EQ(m_Frame.GetPixel(PANEL_X - 1, 300), COLORREF(0xFBDDB7));
    EXPECT_TRUE(m_Panel.m_ShowAds);
    EXPECT_TRUE(notices.m_Notices.empty());

    // Without room (318 + 102 is not below 400) the picture stays away.
    Draw(400);
    EXPECT_FALSE(m_Panel.m_ShowEyeAd);
}

TEST_F(SponsoredLinksTest, TheSupplierDirectoryHasANarrowerColumnAndNoAdvertisersPicture)
{
    AddBanner("narrow.bmp", 200, 100);
    AddAdverts({{"narrow.bmp", 1}}, "SUPPLIERSFLOWERS");
    ASSERT_TRUE(m_Panel.Load("SUPPLIERSFLOWERS", PANEL_X, PANEL_Y, 507));
    EXPECT_TRUE(m_Panel.IsSupplierPanel());
    Draw();
    // The same 200-wide banner sits 2 from the column's left edge rather than 23, so the supplier
    // column is narrower.
    EXPECT_EQ(m_Panel.m_SponsoredLinks[0].m_X, PANEL_X + 7 + 2);
    EXPECT_FALSE(m_Panel.m_ShowEyeAd);
}

TEST_F(SponsoredLinksTest, OnlySlotsInUnbrokenOrderAreDrawnAndUnreadableBannersAreSkippedQuietly)
{
    AddBanner("one.bmp", 246, 60);
    AddBanner("three.bmp", 246, 60);
    AddBanner("four.bmp", 246, 60);
    WriteBytes(m_Install.Folder().ToUtf8() + "/BannerImages/bad.bmp", "not a picture");
    WriteBytes(m_Install.Folder().ToUtf8() + "/outside.bmp", MakeBmp(246, 60, RGB(0, 0, 0)));
    CNoticeRecorder notices;

    const struct {
        std::vector<Advert> adverts;
        std::vector<int> drawnTops; // per advert in list order; -1 when not drawn
    } cases[] = {
        // A slot missing from the order ends the column.
        {{{"one.bmp", 1}, {"three.bmp", 3}}, {PANEL_Y, -1}},
        // A banner that is missing, no picture, or outside the banner folder
        // takes no room: the next slot moves up.
        {{{"missing.bmp", 1}, {"three.bmp", 2}}, {-1, PANEL_Y}},
        {{{"bad.bmp", 1}, {"three.bmp", 2}, {"four.bmp", 3}}, {-1, PANEL_Y, PANEL_Y + 66}},
        {{{"../outside.bmp", 1}, {"/etc/passwd", 2}, {"..\\outside.bmp", 3}, {"..", 4}, {"one.bmp", 5}},
         {-1, -1, -1, -1, PANEL_Y}},
    };
    // The table is emptied before each case so only that case's rows load. After the last case,
    // m_SponsoredLinks holds its five adverts.
    for (const auto& c : cases) {
        FixtureSql(g_AccountsConnection, "DELETE FROM FeatureFormAds");
        AddAdverts(c.adverts);
        ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
        Draw();
        for (size_t i = 0; i < c.adverts.size(); ++i) {
            const CSponsoredLink& link = m_Panel.m_SponsoredLinks[static_cast<int>(i)];
            SCOPED_TRACE(c.adverts[i].banner);
            // A width of 0 marks an advert left out of the column. In the bad.bmp case, four.bmp
            // sits at PANEL_Y + 66: the 60-high three.bmp plus the 6-pixel gap.
            EXPECT_EQ(link.m_Width > 0 ? link.m_Y : -1, c.drawnTops[i]);
        }
    }
    EXPECT_TRUE(notices.m_Notices.empty()) << "painting never opens a box";
    for (const CSponsoredLink& link : m_Panel.m_SponsoredLinks) {
        // This checks the last case: only one.bmp, at slot 5, was given an image path, and the
        // four names with separators or .. got none.
        EXPECT_EQ(link.m_ImagePath.IsEmpty(), link.m_Position < 5) << "a name with a path is never read";
    }
}

TEST_F(SponsoredLinksTest, ABannerOpensOnlyAWebLink)
{
    AddBanner("ad.bmp", 246, 60);
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://flowers.example.com/spring", true},
        {"HTTP://flowers.example.com", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:sales@flowers.example.com", false},
        {"ftp://flowers.example.com/", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
    };
    // Each case reloads a single banner with a different link. Only an http or https address with
    // a host counts as a link: Hover then answers Link, otherwise Banner, and only a link reaches
    // the open hook.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        FixtureSql(g_AccountsConnection, "DELETE FROM FeatureFormAds");
        AddAdverts({{"ad.bmp", 1, c.link}});
        ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
        Draw();
        m_Opened.clear();
        // 100 across and 30 down lands inside the 246 by 60 banner at the column's left edge.
        const CPoint onBanner(PANEL_X + 7 + 100, PANEL_Y + 30);
        EXPECT_EQ(m_Panel.Hover(onBanner), c.opens ? EAdHover::Link : EAdHover::Banner);
        EXPECT_TRUE(m_Panel.Click(onBanner)) << "the press ends on the banner, link or not";
        EXPECT_EQ(m_Opened.size(), c.opens ? 1u : 0u);
    }
    m_Opened.clear();
    // A point 200 below the panel top is past the banner's 60 rows, so it is outside any banner
    // and a click there is not taken.
    EXPECT_EQ(m_Panel.Hover(CPoint(PANEL_X + 100, PANEL_Y + 200)), EAdHover::Outside);
    EXPECT_FALSE(m_Panel.Click(CPoint(PANEL_X + 100, PANEL_Y + 200)));
    EXPECT_FALSE(m_Panel.Click(CPoint(100, 100)));
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(SponsoredLinksTest, TheAdvertisersPictureCountsAHitAndOpensTheSitesPage)
{
    // No adverts are inserted, so the column is empty and the advertisers picture has room.
    RegWriteString(kProgramKey, "SiteAddress", "http://127.0.0.1:8080/");
    ASSERT_TRUE(m_Panel.Load("BUDGET", PANEL_X, PANEL_Y, 507));
    Draw();
    ASSERT_TRUE(m_Panel.m_ShowEyeAd);
    // Reads the EyeAd counter from the first row of Hits; a press on the picture adds one to it.
    auto hits = [] {
        CDbRecordsetPtr rows = CreateRecordset();
        OpenRecordset(rows, "SELECT * FROM Hits");
        SetCurrentRecordset(rows);
        return ReadFieldInt("EyeAd");
    };
    const int before = hits();
    const CPoint onPicture(m_Panel.m_EyeAdLeft + 10, m_Panel.m_EyeAdTop + 10);
    EXPECT_EQ(m_Panel.Hover(onPicture), EAdHover::Link);
    EXPECT_TRUE(m_Panel.Click(onPicture));
    EXPECT_EQ(hits(), before + 1);
    ASSERT_EQ(m_Opened.size(), 1u);
    // The page address is the SiteAddress value with Advertisers.php appended.
    EXPECT_EQ(m_Opened[0], "http://127.0.0.1:8080/Advertisers.php");
}
