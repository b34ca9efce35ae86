// The feed-list screens opened by the screen switcher: the first paint's
// fetch, the clicks on an entry, the drop-down poll, the hit zones and the
// way to the article viewer; pictures kept under Testing/artifacts.

#include "online/RegisterOnline.h"
#include "online/frmAllSeeingEye.h"
#include "online/frmArticles.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "platform/shell/ShellRoutines.h"
#include "shell/CScreenSwitcher.h"
#include "shell/CStartupState.h"

#include "tests/online/COnlineFixture.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/FixtureWrites.h"

#include <filesystem>

namespace {

// The title is repeated in the link, the description and the text, so every row differs. The views
// come as text, as in a reply record, and the last field is the action.
std::vector<std::string> Article(const std::string& title, const std::string& views, const std::string& action)
{
    return {"Beauty", title, views, "N", "3", "4", "2026", "http://x.example/" + title, "All about " + title, "N",
            "N", "Ann Lee", "Text of " + title, "ann@x.example", "Y", "Ann writes.", action};
}

// The requested and current screens and both fetched flags are cleared, so the first open in each
// test fetches from the fake site.
class frmFeedListTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        CreateSharedFonts();
        RegisterOnline();
        CScreenHistory::ResetHistory();
        g_RequestedScreen.Empty();
        g_CurrentScreen.Empty();
        g_EyeFetched = false;
        g_ArticlesFetched = false;
        SetNoticeHook([](const CNoticeRequest&) { return 0; }); // the viewer's tutorial stage
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address.ToUtf8());
            return true;
        });
        m_Main.Create(IDD_FORM);
        m_Main.ShowWindow(SW_SHOW);
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    }
    void TearDown() override
    {
        shell::SetOpenHook({});
        SetNoticeHook({});
        COnlineFixture::TearDown();
    }

    // The screen is requested with no previous key and created on the next tick. The test then
    // waits up to 10 s until the screen's fetched flag is set and no fetch is running, and gives
    // it 100 ms more to paint.
    template <class Screen>
    Screen* Open(const char* key)
    {
        CScreenHistory::RequestScreen("", key);
        m_Switcher.OnTick();
        auto* screen = dynamic_cast<Screen*>(m_Switcher.ScreenOf(key));
        if (screen) {
            m_Driver.SetWindow(screen);
            // m_Fetched is dereferenced because it points at a flag rather than holding one.
            CWndDriver::RunUntil([screen] { return *screen->m_Kind.m_Fetched && !screen->m_Fetching; }, 10000);
            CWndDriver::RunFor(100);
        }
        return screen;
    }
    void Keep(const char* name)
    {
        CWndImage image = m_Driver.Grab();
        EXPECT_TRUE(image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/" + name + ".png")) << name;
    }
    // The middle of a zone of the entry, as the last paint placed it.
    static CPoint TitleOf(const frmFeedList& screen, int index)
    {
        return CPoint(200, screen.m_List.m_Entries[index].m_Top - screen.m_ScrollOffset + 4);
    }
    // At top 120 and scroll 0 this gives (47, 131), inside the entry's expand box.
    static CPoint BoxOf(const frmFeedList& screen, int index)
    {
        return CPoint(47, screen.m_List.m_Entries[index].m_Top - screen.m_ScrollOffset + 11);
    }
    // The move comes first so hover state is up to date when the click lands; the event pump and
    // the 50 ms then let the click's effects settle.
    void ClickAt(CPoint point)
    {
        m_Driver.MouseMove(point);
        m_Driver.Click(point);
        CWndDriver::ProcessEvents();
        CWndDriver::RunFor(50);
    }

    // m_Main must come before m_Switcher, which is constructed from it.
    CDialog m_Main{IDD_FORM};
    CScreenSwitcher m_Switcher{m_Main};
    CFormDriver m_Driver;
    std::vector<std::string> m_Opened;
};

TEST_F(frmFeedListTest, ArticlesComeDownOnceOpenAndViewLeadsToTheViewer)
{
    m_Site->Serve("/GetLatestArticles.asp",
                  CFakeSite::Records({Article("Glow", "40", "Add"), Article("Veils", "9", "Add")}));
    auto* articles = Open<frmArticles>("ARTICLES");
    ASSERT_NE(articles, nullptr);
    EXPECT_EQ(articles->GetWindowText().ToUtf8(), "Orvanta: Articles");
    ASSERT_EQ(articles->m_List.m_EntryCount, 2) << "the fetch's rows are listed";
    // Both served rows are new, so both count as unread.
    EXPECT_EQ(articles->StatusText().ToUtf8(), "Displaying 2 items (2 unread)");

    ClickAt(BoxOf(*articles, 0));
    ASSERT_TRUE(articles->m_List.m_Entries[0].m_Expanded);
    CWndDriver::RunFor(100);
    Keep("e2e-articles");

    // A favourite's View button lies 43 pixels further left.
    const CArticleListEntry& open = articles->m_List.m_Entries[0];
    // The buttons sit 12 pixels above the open entry's bottom, in view coordinates after
    // scrolling.
    const int buttonY = open.m_Bottom - articles->m_ScrollOffset - 12;
    // View is found 2 pixels right of 342 less the bar width; x 400 on the same row hits the
    // favourite mark.
    articles->HitTest(CPoint(342 - articles->BarWidth() + 2, buttonY));
    EXPECT_EQ(articles->m_HitInfo.m_HitCode, FEED_HIT_VIEW);
    articles->HitTest(CPoint(400, buttonY));
    EXPECT_EQ(articles->m_HitInfo.m_HitCode, FEED_HIT_FAVOURITE);
    ClickAt(CPoint(400, buttonY));
    EXPECT_TRUE(articles->m_List.m_Entries[0].m_Favourite);
    EXPECT_FALSE(articles->m_List.m_Entries[0].m_Selected) << "marking does not select";
    // HitTest uses positions from the last paint, so the list is repainted before View is looked
    // for 43 pixels further left.
    articles->Invalidate(FALSE);
    CWndDriver::RunFor(50);
    articles->HitTest(CPoint(342 - articles->BarWidth() + 2 - 43, buttonY));
    EXPECT_EQ(articles->m_HitInfo.m_HitCode, FEED_HIT_VIEW);

    // Leaving and coming back in the run asks the site no more.
    auto fetches = [this] {
        int count = 0;
        for (const std::string& target : m_Site->Targets())
            count += target.rfind("/GetLatestArticles.asp", 0) == 0 ? 1 : 0;
        return count;
    };
    const int id = articles->m_List.m_Entries[0].m_ID;
    // Clicking View sets the current article and requests the viewer without opening any link; the
    // tick after it creates the viewer.
    ClickAt(CPoint(342 - articles->BarWidth() + 2 - 43, buttonY));
    EXPECT_EQ(g_CurrentArticleID, id);
    EXPECT_EQ(g_RequestedScreen.ToUtf8(), "ARTICLE");
    EXPECT_TRUE(m_Opened.empty()) << "View on the articles list opens no link";
    m_Switcher.OnTick();
    EXPECT_NE(m_Switcher.ScreenOf("ARTICLE"), nullptr);
    auto* again = Open<frmArticles>("ARTICLES");
    ASSERT_NE(again, nullptr);
    // The reopened list lists the stored rows and leaves the fetch count at one.
    EXPECT_EQ(fetches(), 1);
    EXPECT_FALSE(again->m_List.m_Entries[0].m_Read) << "View changes no mark";
}

TEST_F(frmFeedListTest, TitleLinksMarkReadOnceAndTheDropDownsReload)
{
    // Hair has 5 views and a web link. Jokes has 50 views and a javascript: link, so it tests both
    // the refused link and a sort by popularity.
    m_Site->Serve("/GetLatestEye.asp",
                  CFakeSite::Records({{"Beauty", "Hair", "5", "N", "1", "2", "2026", "hair.example", "", "N",
                                       "http://hair.example/", "Y", "Add"},
                                      {"Best Man Speeches", "Jokes", "50", "N", "1", "2", "2025", "jokes.example",
                                       "Good ones", "N", "javascript:alert(1)", "N", "Add"}}));
    auto* eye = Open<frmAllSeeingEye>("ALLSEEINGEYE");
    ASSERT_NE(eye, nullptr);
    ASSERT_EQ(eye->m_List.m_EntryCount, 2);
    Keep("e2e-dir-ivurur-ivu");

    ClickAt(TitleOf(*eye, 0));
    EXPECT_EQ(m_Opened, std::vector<std::string>{"http://hair.example/"});
    EXPECT_TRUE(eye->m_List.m_Entries[0].m_Read);
    EXPECT_TRUE(eye->m_List.m_Entries[0].m_Selected);
    ClickAt(TitleOf(*eye, 1));
    EXPECT_EQ(m_Opened.size(), 1u) << "a link that is not a web link opens nothing";
    EXPECT_TRUE(eye->m_List.m_Entries[1].m_Read) << "and still marks the entry read";
    // Both clicks wrote ReadYet='Y' to the database, not just to the entries in memory.
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, "SELECT * FROM AllSeeingEyeEntries WHERE ReadYet='Y'");
    int read = 0;
    for (; !rs->IsEOF(); rs->MoveNext())
        ++read;
    EXPECT_EQ(read, 2);

    // A drop-down change reloads at the next poll; the same text does not.
    eye->m_List.m_Entries[0].m_Expanded = true;
    // Moving to Most Popular puts Jokes (50 views) ahead of Hair (5) once the poll reloads.
    eye->m_DropDowns.FindDropDown("SortBy")->m_Text = "Most Popular";
    m_Driver.FireTimer(FEED_POLL_TIMER);
    EXPECT_EQ(eye->m_List.m_Entries[0].m_Title.ToUtf8(), "Jokes");
    EXPECT_EQ(eye->m_List.m_SortBy.ToUtf8(), "Most Popular");
    // This mark would be lost on a reload. Hair, expanded before, now sits at index 1 and is still
    // open because open entries are matched by title.
    eye->m_List.m_Entries[0].m_Selected = true;
    m_Driver.FireTimer(FEED_POLL_TIMER);
    EXPECT_TRUE(eye->m_List.m_Entries[0].m_Selected) << "no reload without a change";
    EXPECT_TRUE(eye->m_List.m_Entries[1].m_Expanded) << "open entries stay open by title";
}

TEST_F(frmFeedListTest, AFailedFetchKeepsTheListAndTheExpandTipFollowsTheBox)
{
    FixtureSql(g_MainConnection, "INSERT INTO AllSeeingEyeEntries (Category, Title, ReadYet, Favourites, StarRated, "
                                 "Views) VALUES ('Beauty', 'Kept', 'N', 'N', 'N', 1)");
    // A 500 reply makes the fetch fail. The fetched flag is still set, and the stored row stays
    // listed.
    CFakeReply broken;
    broken.m_Status = 500;
    m_Site->Serve("/GetLatestEye.asp", broken);
    auto* eye = Open<frmAllSeeingEye>("ALLSEEINGEYE");
    ASSERT_NE(eye, nullptr);
    EXPECT_TRUE(g_EyeFetched);
    ASSERT_EQ(eye->m_List.m_EntryCount, 1);

    m_Driver.MouseMove(BoxOf(*eye, 0));
    EXPECT_EQ(eye->m_HitInfo.m_HitCode, FEED_HIT_EXPAND_BOX);
    EXPECT_EQ(eye->m_ElementTip.m_Text.ToUtf8(), "Expand");
    // The tip text is set at once on hover, but it is shown only after a wait, hence the loop.
    CWndDriver::RunUntil([eye] { return eye->m_ElementTip.m_Shown; }, 2000);
    EXPECT_TRUE(eye->m_ElementTip.m_Shown);
    m_Driver.MouseMove(CPoint(300, 500));
    EXPECT_FALSE(eye->m_ElementTip.m_Shown) << "leaving the box hides the tip at once";
}

// The first paint measures the entries down to the bottom of the view only;
// the rest are measured a batch at a time after it, and then every entry
// and the scroll range stand where measuring the whole list puts them.
TEST_F(frmFeedListTest, TheFirstPaintMeasuresWhatItShowsAndTheRestFollow)
{
    constexpr int ENTRIES = 600;
    for (int i = 0; i < ENTRIES; ++i)
        FixtureSql(g_MainConnection,
                   "INSERT INTO Articles (Category, ArticleName, ReadYet, Description, Favourites, StarRated, Views) "
                   "VALUES ('Beauty', ?, 'N', 'Short.', 'N', 'N', ?)",
                   {i % 5 == 0 ? CString::Formatted("A title long enough to need a second line of the list, "
                                                    "number %i of the articles",
                                                    i)
                               : CString::Formatted("Article %i", i),
                    ENTRIES - i});
    // With the flag set, the screen lists the 600 stored rows and asks the site for nothing.
    g_ArticlesFetched = true;
    frmArticles screen;
    screen.Create(IDD_FORM);
    screen.ShowWindow(SW_SHOW);
    screen.UpdateWindow();
    ASSERT_EQ(screen.m_List.m_EntryCount, ENTRIES);
    // An entry counts as measured once m_MeasuredWidth is 0 or more; -1 marks it as unmeasured, as
    // the reset below relies on.
    auto measured = [&screen] {
        int count = 0;
        for (const CArticleListEntry& entry : screen.m_List.m_Entries)
            count += entry.m_MeasuredWidth >= 0 ? 1 : 0;
        return count;
    };
    EXPECT_LT(measured(), 60) << "a view holds some twenty entries";
    // Opening entry 400 gives it a description to measure during the batches after the first
    // paint.
    screen.ExpandEntry(400);
    // The wait ends only when every entry is measured and no layout change is pending, so the
    // positions recorded next are final.
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return measured() == ENTRIES && !screen.m_List.m_LayoutChanged; }, 10000));
    CWndDriver::RunFor(50);

    std::vector<std::pair<int, int>> placed;
    for (const CArticleListEntry& entry : screen.m_List.m_Entries)
        placed.emplace_back(entry.m_Top, entry.m_Bottom);
    const int total = screen.m_ScrollTotal;
    EXPECT_GT(screen.m_List.m_Entries[400].m_DescriptionWidth, 0) << "the open entry's description is measured";
    // After clearing all measurements, the huge offset puts every entry above the bottom of the
    // view, so one LayoutRows call measures them all. Its positions must match the batched ones
    // exactly.
    for (CArticleListEntry& entry : screen.m_List.m_Entries)
        entry.m_MeasuredWidth = entry.m_DescriptionWidth = -1;
    screen.m_ScrollOffset = 1000000; // every entry lies above the bottom of this view: all are measured
    screen.LayoutRows(screen.m_MemDC.get());
    for (int i = 0; i < ENTRIES; ++i) {
        const CArticleListEntry& entry = screen.m_List.m_Entries[static_cast<size_t>(i)];
        ASSERT_EQ(placed[static_cast<size_t>(i)], std::make_pair(entry.m_Top, entry.m_Bottom)) << "entry " << i;
    }
    // The scroll total found through batches stays tied to the last entry's bottom.
    EXPECT_EQ(total, screen.m_List.m_Entries.back().m_Bottom - 114);
    // The screen was built here outside the switcher, so the test destroys its window itself.
    screen.DestroyWindow();
}

} // namespace
