// The feed lists' saves under the crash tests: a piece of either download
// stored (a withdrawn entry removed and new ones added, all or nothing), an
// entry marked, and the list's three choices made and remembered together.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/online/CFeedStore.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

const CFeedTable EYE{"AllSeeingEyeEntries", "Title", "ALLSEEINGEYE", 13, false};
const CFeedTable ARTICLES{"Articles", "ArticleName", "ARTICLES", 17, true};
constexpr int kNewEntries = 3;

// A record of the feed's download: the entry's category and title, the
// fields between as the site sends them, the action last.
CString FeedRecord(const CFeedTable& feed, const std::string& category, const std::string& title, const char* action)
{
    std::vector<std::string> fields = {category, title, "1", "N", "1", "2", "2026", "site", "about", "N"};
    const std::vector<std::string> rest = feed.m_IsArticles
                                              ? std::vector<std::string>{"N", "author", "text", "mail", "N", "bio"}
                                              : std::vector<std::string>{"landing", "N"};
    fields.insert(fields.end(), rest.begin(), rest.end());
    fields.push_back(action);
    std::string text;
    for (const std::string& field : fields)
        text += field + "#~";
    return CString(text);
}

// Stores a withdrawn entry of the category, then, as the change, a piece
// that adds new entries and withdraws that one last, so that any part of
// the piece leaves a count the invariant refuses.
bool StoreFeedPiece(const CFeedTable& feed, const std::string& category)
{
    if (!CFeedStore::StoreRecords(feed, {FeedRecord(feed, category, "Withdrawn", "Add")}))
        return false;
    std::vector<CString> piece;
    for (int i = 0; i < kNewEntries; ++i)
        piece.push_back(FeedRecord(feed, category, "New " + std::to_string(i), "Add"));
    piece.push_back(FeedRecord(feed, category, "Withdrawn", "Delete"));
    return CallRoutine([&] { return CFeedStore::StoreRecords(feed, piece); });
}

std::string PieceStored(CDbConnection& plan, const CFeedTable& feed, const std::string& category)
{
    const std::string entries =
        std::string("SELECT count(*) AS n FROM ") + feed.m_Table + " WHERE Category=? AND " + feed.m_TitleColumn;
    return ExpectCount(plan, entries + " LIKE 'New %'", {category}, kNewEntries) +
           ExpectCount(plan, entries + "='Withdrawn'", {category}, 0);
}

// Before its piece a category holds the withdrawn entry alone; after it,
// the new ones alone.
std::string PiecesByHalves(CDbConnection& plan, const CFeedTable& feed, const char* categories)
{
    const long long wrong = CountOf(plan, std::string("SELECT count(*) AS n FROM (SELECT Category, count(*) AS c, "
                                                      "sum(") +
                                              feed.m_TitleColumn + "='Withdrawn') AS w FROM " + feed.m_Table +
                                              " WHERE Category LIKE '" + categories +
                                              "' GROUP BY Category) WHERE NOT ((c=1 AND w=1) OR (c=3 AND w=0))");
    return Faults(wrong, std::string(feed.m_Table) + " categories holding half a piece");
}

std::vector<std::string> RememberedChoices(CDbConnection& plan)
{
    std::vector<std::string> values;
    CDbRecordset rows;
    rows.Open(plan, "SELECT Value1 FROM Settings WHERE Type='ALLSEEINGEYE' AND Name IN ('LastCategory', "
                    "'LastSortBy', 'LastFilter') ORDER BY Name");
    for (; !rows.IsEOF(); rows.MoveNext())
        values.push_back(rows.GetField("Value1").AsText());
    return values;
}

// A feed list of change n's own: its remembered choices are kept under a
// Settings type named after it.
struct CKillFeed {
    explicit CKillFeed(int n) : m_Type(KillName(n, "Feed")) {}
    std::string m_Type;
    CFeedTable Table() const { return {EYE.m_Table, EYE.m_TitleColumn, m_Type.c_str(), 13, false}; }
};

// The id of the entry the category holds, -1 for none.
int EntryOf(const std::string& category)
{
    CDbRecordset row;
    row.Open(g_MainConnection, "SELECT ID FROM AllSeeingEyeEntries WHERE Category=?", {category});
    return row.IsEOF() ? -1 : static_cast<int>(row.GetField("ID").AsInteger());
}

CSaveScenarios::Add added(
    {
        {"store a piece of a feed download",
         {"CFeedStore::StoreRecords"},
         [](int n) { return StoreFeedPiece(EYE, KillName(n, "Feed")); },
         [](CDbConnection& plan, int n) { return PieceStored(plan, EYE, KillName(n, "Feed")); }},
        {"store a piece of the articles download",
         {"CFeedStore::StoreRecords"},
         [](int n) { return StoreFeedPiece(ARTICLES, KillName(n, "Articles")); },
         [](CDbConnection& plan, int n) { return PieceStored(plan, ARTICLES, KillName(n, "Articles")); }},
        {"mark a feed entry a favourite",
         {"CFeedStore::SetMark"},
         [](int n) {
             const std::string category = KillName(n, "Marked");
             if (!CFeedStore::StoreRecords(EYE, {FeedRecord(EYE, category, "Marked", "Add")}))
                 return false;
             const int id = EntryOf(category);
             return id >= 0 && CallRoutine([&] { return CFeedStore::SetMark(EYE, id, "Favourites", true); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM AllSeeingEyeEntries WHERE Category=? AND Favourites='Y'",
                                {KillName(n, "Marked")}, 1);
         }},
        {"give a feed list its remembered choices",
         {"CFeedStore::PrepareRememberedChoices"},
         [](int n) {
             const CKillFeed feed(n);
             return CallRoutine([&] { return CFeedStore::PrepareRememberedChoices(feed.Table()); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Type=?", {CKillFeed(n).m_Type}, 3);
         }},
        {"remember a feed list's choices",
         {"CFeedStore::RememberChoices"},
         [](int n) {
             return CFeedStore::PrepareRememberedChoices(EYE) && CallRoutine([&] {
                        return CFeedStore::RememberChoices(EYE, CString(KillName(n, "Category")),
                                                           CString(KillName(n, "Sort")), CString(KillName(n, "Filter")));
                    });
         },
         [](CDbConnection& plan, int n) -> std::string {
             // A later change may have written over it, never an earlier one.
             const std::vector<std::string> values = RememberedChoices(plan);
             if (values.size() != 3 || ChangeNumberIn(values[0]) < n)
                 return "the choices of change " + std::to_string(n) + " are not kept; ";
             return "";
         }},
    },
    {
        [](CDbConnection& plan) {
            return PiecesByHalves(plan, EYE, "Kill Feed %") + PiecesByHalves(plan, ARTICLES, "Kill Articles %");
        },
        // A feed list's remembered choices come all three or none.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM (SELECT Type FROM Settings WHERE Type LIKE "
                                        "'Kill Feed %' GROUP BY Type HAVING count(*) <> 3)"),
                          "feed lists with a part of their remembered choices");
        },
        [](CDbConnection& plan) -> std::string {
            const std::vector<std::string> values = RememberedChoices(plan);
            if (values.size() == 3 && values[0].rfind("Kill ", 0) == 0 &&
                !(ChangeNumberIn(values[0]) == ChangeNumberIn(values[1]) && ChangeNumberIn(values[1]) == ChangeNumberIn(values[2])))
                return "the remembered choices come from two changes; ";
            return "";
        },
    });

} // namespace
