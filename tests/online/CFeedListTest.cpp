// The feed lists' tables: the query for the three choices, the remembered
// choices, loading, and the fetch that adds and withdraws entries.

#include "online/CFeedFetch.h"
#include "online/CFeedList.h"
#include "shell/CStartupState.h"

#include "tests/online/COnlineFixture.h"
#include "tests/support/FixtureWrites.h"

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Builds one record of thirteen fields as the fake site writes them. The title is second, the view
// count third, the read flag fourth, the landing page eleventh and the action last. The later
// tests read the stored Title, Views and LandingPage columns back from exactly these places.
std::vector<std::string> Eye(const std::string& category, const std::string& title, const std::string& action,
                             const std::string& views = "5", const std::string& read = "N")
{
    // The action must stay the last field: the short-record case drops it with pop_back, and the
    // delete cases change only this value.
    return {category, title, views, read, "3", "4", "2026", "site.example", "About it", "N",
            "http://site.example/page", "N", action};
}

// The helpers here read the main database directly, so each check sees the stored rows themselves
// and not CFeedList's own reading of them.
class CFeedListTest : public COnlineFixture {
protected:
    // Counts rows by stepping the recordset to its end, so an empty result gives 0.
    static int PlanCount(const CString& sql)
    {
        CDbRecordsetPtr rs = CreateRecordset();
        OpenRecordset(rs, sql);
        int count = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            ++count;
        rs->Close();
        return count;
    }
    // Gives the first row's column as UTF-8, or "" when the query finds no row. An empty stored
    // value and a missing row therefore look the same.
    static std::string PlanValue(const CString& sql, const char* column)
    {
        CDbRecordsetPtr rs = CreateRecordset();
        OpenRecordset(rs, sql);
        std::string value = rs->IsEOF() ? "" : ReadFieldString(*rs, column).ToUtf8();
        rs->Close();
        return value;
    }
    // Writes the row straight to the table with day and month both fixed at 1, so under "Most
    // Recent" only the year orders these rows. Only the category is quote-escaped; title and flags
    // go in as given, so they must hold no apostrophe.
    static void AddEye(const char* category, const char* title, int views, const char* read, const char* favourite,
                       int year)
    {
        FixtureSql(g_MainConnection,
                   CString::Formatted("INSERT INTO AllSeeingEyeEntries (Category, Title, ReadYet, Favourites, "
                                      "StarRated, Views, DateAddedDay, DateAddedMonth, DateAddedYear) VALUES "
                                      "('%s', '%s', '%s', '%s', 'N', %i, 1, 1, %i)",
                                      EscapeQuotes(category).ToUtf8().c_str(), title, read, favourite, views,
                                      year));
    }
    // Titles come out in the list's own order, which is the order the load checks compare.
    static std::vector<std::string> Titles(const CFeedList& list)
    {
        std::vector<std::string> titles;
        for (const CArticleListEntry& entry : list.m_Entries)
            titles.push_back(entry.m_Title.ToUtf8());
        return titles;
    }
};

// Each case pins the exact SQL for one combination of category, sort text and filter index.
// Filters 1 to 4 add ReadYet='Y', ReadYet='N', Favourites='Y' and StarRated='Y'. A filtered "Most
// Popular" loses the ", ID" tie-break, and the lower-case "most recent" gets the views order.
TEST_F(CFeedListTest, TheQueryFollowsTheThreeChoices)
{
    struct Case {
        const char* m_Category;
        const char* m_SortBy;
        int m_Filter;
        const char* m_Sql;
    } cases[] = {
        {"All Categories", "Most Recent", 0,
         "SELECT * FROM AllSeeingEyeEntries ORDER BY DateAddedYear DESC, DateAddedMonth DESC, DateAddedDay DESC, ID"},
        {"All Categories", "Most Popular", 0, "SELECT * FROM AllSeeingEyeEntries ORDER BY Views DESC, ID"},
        {"All Categories", "Most Popular", 1, "SELECT * FROM AllSeeingEyeEntries WHERE ReadYet='Y' ORDER BY Views DESC"},
        {"All Categories", "most recent", 2, "SELECT * FROM AllSeeingEyeEntries WHERE ReadYet='N' ORDER BY Views DESC"},
        {"Beauty", "Most Popular", 3,
         "SELECT * FROM AllSeeingEyeEntries WHERE Category=? AND Favourites='Y' ORDER BY Views DESC"},
        {"Bride's", "Most Recent", 4,
         "SELECT * FROM AllSeeingEyeEntries WHERE Category=? AND StarRated='Y' ORDER BY DateAddedYear DESC, "
         "DateAddedMonth DESC, DateAddedDay DESC, ID"},
        {"all categories", "Most Popular", 0,
         "SELECT * FROM AllSeeingEyeEntries WHERE Category=? ORDER BY Views DESC, ID"},
    };
    for (const Case& c : cases) {
        const CFeedList::CQuery query = CFeedList::ComposeQuery(EyeFeed(), c.m_Category, c.m_SortBy, c.m_Filter);
        EXPECT_EQ(query.m_Sql.ToUtf8(), c.m_Sql);
        // Only the exact text "All Categories" skips the bound parameter. The lower-case "all
        // categories" case is bound and filtered like any other category name.
        const bool allCategories = std::string(c.m_Category) == "All Categories";
        ASSERT_EQ(query.m_Params.size(), allCategories ? 0u : 1u) << c.m_Category;
        if (!allCategories) {
            // "Bride's" arrives in the parameter with its apostrophe unchanged, since binding
            // carries it rather than splicing it into the SQL.
            EXPECT_EQ(query.m_Params[0].AsText(), c.m_Category) << "the category is bound as it stands";
        }
    }
    // The Articles feed gives the same SQL shape over its own table.
    EXPECT_EQ(CFeedList::ComposeQuery(ArticlesFeed(), "All Categories", "Most Popular", 0).m_Sql.ToUtf8(),
              "SELECT * FROM Articles ORDER BY Views DESC, ID");
}

TEST_F(CFeedListTest, RememberedChoicesGetDefaultsAndTheLaterRowWins)
{
    CFeedList list(EyeFeed());
    // Leaves exactly one remembered row, a LastSortBy of "Most Popular", before preparing.
    FixtureSql(g_MainConnection, "DELETE FROM Settings WHERE Type='ALLSEEINGEYE'");
    FixtureSql(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('ALLSEEINGEYE', 'LastSortBy', "
                                 "'Most Popular')");
    // From that single row the first call leaves four, so it adds three, one of them a second
    // LastSortBy holding the default. The restore below shows which of the two wins.
    list.PrepareRememberedChoices();
    EXPECT_EQ(PlanCount("SELECT * FROM Settings WHERE Type='ALLSEEINGEYE'"), 4);
    list.PrepareRememberedChoices(); // present now: nothing more
    EXPECT_EQ(PlanCount("SELECT * FROM Settings WHERE Type='ALLSEEINGEYE'"), 4);

    // None of the three "x" values shows up in the restored choices, since a stored row answers
    // each one.
    const CFeedChoices restored = list.RestoreRememberedChoices({"x", "x", "x"});
    EXPECT_EQ(restored.m_Category.ToUtf8(), "All Categories");
    EXPECT_EQ(restored.m_SortBy.ToUtf8(), "Most Recent") << "the later of the two rows";
    EXPECT_EQ(restored.m_Filter.ToUtf8(), "Show All");

    // The Articles feed has no rows of its own type yet, so preparing it gives three rows, one per
    // choice.
    CFeedList articles(ArticlesFeed());
    articles.PrepareRememberedChoices();
    EXPECT_EQ(PlanCount("SELECT * FROM Settings WHERE Type='Articles'"), 3);
}

TEST_F(CFeedListTest, LoadingFiltersSortsRemembersAndKeepsOpenEntriesOpen)
{
    // Years 2020 to 2026 are all different, so "Most Recent" sorts by year alone: New (2026),
    // Quoted (2024), Twin (2022), Twin (2021), Old (2020). "New" carries lower-case 'y' flags.
    AddEye("Beauty", "Old", 50, "N", "N", 2020);
    AddEye("Beauty", "New", 10, "y", "y", 2026);
    AddEye("Bride's", "Quoted", 30, "Y", "Y", 2024);
    AddEye("Beauty", "Twin", 1, "N", "N", 2021);
    AddEye("Best Man Speeches", "Twin", 2, "N", "N", 2022);
    CFeedList list(EyeFeed());
    list.PrepareRememberedChoices();

    list.Load({"All Categories", "Most Recent", "Show All"});
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"New", "Quoted", "Twin", "Twin", "Old"}));
    EXPECT_EQ(list.m_EntryCount, 5);
    EXPECT_TRUE(list.m_LayoutChanged);
    const CArticleListEntry& fresh = list.m_Entries[0];
    // New was stored with ReadYet 'y' and Favourites 'y'. It counts as read because anything but
    // 'N' is, and it is not a favourite because only an upper-case 'Y' is.
    EXPECT_TRUE(fresh.m_Read) << "only 'N' is unread";
    EXPECT_FALSE(fresh.m_Favourite) << "only 'Y' is a favourite";
    EXPECT_EQ(fresh.m_DateAddedYear, 2026);

    // A lower-case 'y' is listed as read, as the database compares.
    list.Load({"All Categories", "Most Popular", "Show Read"});
    // "Show Read" selects filter index 1. The views order then puts Quoted (30) before New (10);
    // the unread rows are left out.
    EXPECT_EQ(list.m_FilterIndex, 1);
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Quoted", "New"}));

    // The unknown filter text keeps index 1 from the previous load. So the Bride's category is
    // still filtered to read rows, which leaves Quoted.
    list.Load({"Bride's", "Most Popular", "Typed text"});
    EXPECT_EQ(list.m_FilterIndex, 1) << "an unknown filter text keeps the index";
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Quoted"}));
    // The remembered choices are written exactly as passed in, the unknown filter text included.
    EXPECT_EQ(PlanValue("SELECT * FROM Settings WHERE Type='ALLSEEINGEYE' AND Name='LastCategory'", "Value1"),
              "Bride's");
    EXPECT_EQ(PlanValue("SELECT * FROM Settings WHERE Type='ALLSEEINGEYE' AND Name='LastFilter'", "Value1"),
              "Typed text");

    // Ordered by views this gives Old 50, Quoted 30, New 10, Twin 2 and Twin 1, so index 3 is the
    // Best Man Speeches "Twin".
    list.Load({"All Categories", "Most Popular", "Show All"});
    list.m_Entries[3].m_Expanded = true; // one "Twin"
    list.m_Entries[0].m_Selected = true;
    list.Load({"All Categories", "Most Recent", "Show All"});
    // After re-sorting, both entries titled "Twin" come back expanded, so the open state follows
    // the title and is shared by both entries. The selection is not carried over.
    for (const CArticleListEntry& entry : list.m_Entries) {
        EXPECT_EQ(entry.m_Expanded, entry.m_Title == "Twin") << entry.m_Title.ToUtf8();
        EXPECT_FALSE(entry.m_Selected);
    }

    // With the table emptied, a load must give a zero count and no entries, not keep the old list.
    FixtureSql(g_MainConnection, "DELETE FROM AllSeeingEyeEntries");
    list.Load({"All Categories", "Most Recent", "Show All"});
    EXPECT_EQ(list.m_EntryCount, 0);
    EXPECT_TRUE(list.m_Entries.empty());
}

TEST_F(CFeedListTest, StoredRecordsAddOnceDeleteAndKeepQuotes)
{
    // Two Adds for the same category and title, with views 7 and then 99. Only the first is
    // stored.
    StoreEntryRecord(CString(CFakeSite::Records({Eye("Beauty", "Ann's tips", "Add", "7")}).c_str()));
    StoreEntryRecord(CString(CFakeSite::Records({Eye("Beauty", "Ann's tips", "Add", "99")}).c_str()));
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries"), 1);
    // The apostrophe in the title is stored once, not doubled.
    EXPECT_EQ(PlanValue("SELECT * FROM AllSeeingEyeEntries", "Title"), "Ann's tips");
    EXPECT_EQ(PlanValue("SELECT * FROM AllSeeingEyeEntries", "Views"), "7") << "an Add never refreshes";
    EXPECT_EQ(PlanValue("SELECT * FROM AllSeeingEyeEntries", "LandingPage"), "http://site.example/page");

    // The lower-case "delete" is not taken as a delete action, so the row survives until the exact
    // "Delete".
    StoreEntryRecord(CString(CFakeSite::Records({Eye("Beauty", "Ann's tips", "delete")}).c_str()));
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries"), 1) << "actions compare exactly";
    StoreEntryRecord(CString(CFakeSite::Records({Eye("Beauty", "Ann's tips", "Delete")}).c_str()));
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries"), 0);

    // With its action field dropped the record is refused, as the count of 0 below shows.
    std::vector<std::string> shortRecord = Eye("Beauty", "Short", "Add");
    shortRecord.pop_back();
    StoreEntryRecord(CString(CFakeSite::Records({shortRecord}).c_str()));
    // A raw record with a single field is refused as well.
    StoreEntryRecord("Beauty#~");
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries"), 0);
}

TEST_F(CFeedListTest, FetchAppliesTheReplyOnceAndKeepsWhatCameBeforeACut)
{
    // These three globals become the Year, Month and Day of the request, as the target check below
    // shows.
    g_LastUpdateYear = 2026;
    g_LastUpdateMonth = 6;
    g_LastUpdateDay = 9;
    // Seventeen fields with the action last. "Gone" is added and then deleted within the same
    // reply, so Glow must be the only row left. That holds only if records are applied in reply
    // order.
    std::vector<std::string> article = {"Beauty", "Glow", "12", "N", "3", "4", "2026", "http://x.example/glow",
                                        "Skin care", "N", "Y", "Ann Lee", "Line one<br>Line two", "ann@x.example",
                                        "Y", "Ann writes.", "Add"};
    std::vector<std::string> gone = article;
    gone[1] = "Gone";
    std::vector<std::string> goneAgain = gone;
    goneAgain.back() = "Delete";
    m_Site->Serve("/GetLatestArticles.asp", CFakeSite::Records({article, gone, goneAgain}));
    g_ArticlesFetched = false;
    // A whole reply returns true and sets the fetched flag for the Articles feed.
    EXPECT_TRUE(FetchLatestFeed(ArticlesFeed()));
    EXPECT_TRUE(g_ArticlesFetched);
    EXPECT_EQ(m_Site->Targets().back(), "/GetLatestArticles.asp?Year=2026&Month=6&Day=9");
    EXPECT_EQ(PlanCount("SELECT * FROM Articles"), 1);
    EXPECT_EQ(PlanValue("SELECT * FROM Articles", "Author"), "Ann Lee");
    // The <br> markup is stored as plain text, unchanged.
    EXPECT_EQ(PlanValue("SELECT * FROM Articles", "ArticleText"), "Line one<br>Line two");
    EXPECT_EQ(PlanValue("SELECT * FROM Articles", "AuthorBio"), "Ann writes.");
    EXPECT_EQ(PlanValue("SELECT * FROM Articles", "StarRated"), "Y");
    EXPECT_EQ(PlanValue("SELECT * FROM Articles", "Views"), "12");

    // A cut reply keeps the records before the cut; the failure is told.
    const std::string first = CFakeSite::Records({Eye("Beauty", "First", "Add")});
    // The first chunk ends exactly at the end of the first record. The connection then drops 10
    // bytes into the second. The whole first record is stored, the partial second is dropped, and
    // the fetch reports failure.
    CFakeReply cut;
    cut.m_Body = first + CFakeSite::Records({Eye("Beauty", "Second", "Add")});
    cut.m_Splits = {first.size()};
    cut.m_CutAfter = first.size() + 10;
    m_Site->Serve("/GetLatestEye.asp", cut);
    g_EyeFetched = false;
    EXPECT_FALSE(FetchLatestFeed(EyeFeed()));
    EXPECT_TRUE(g_EyeFetched) << "asked once a run, whatever the outcome";
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries WHERE Title='First'"), 1);
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries WHERE Title='Second'"), 0);
}

// An entry damaged at its very end (a NUL where its closing '#' stands) is
// refused alone: the entry after it is stored, and the fetch is told as
// incomplete.
TEST_F(CFeedListTest, ADamagedEntryCostsOnlyItselfAndTheFetchIsIncomplete)
{
    // DamagedAtItsEnd damages the first record ending in "Add", which is "Damaged", the first
    // record of the reply.
    m_Site->Serve("/GetLatestEye.asp",
                  DamagedAtItsEnd(CFakeSite::Records({Eye("Beauty", "Damaged", "Add"), Eye("Beauty", "Next", "Add")}),
                                  "Add"));
    g_EyeFetched = false;
    EXPECT_FALSE(FetchLatestFeed(EyeFeed()));
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries WHERE Title='Damaged'"), 0);
    EXPECT_EQ(PlanCount("SELECT * FROM AllSeeingEyeEntries WHERE Title='Next'"), 1);
}

} // namespace
