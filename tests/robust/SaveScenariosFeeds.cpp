// The feed lists' saves under the crash tests: a piece of a download stored
// (a withdrawn entry removed and new ones added, all or nothing), an entry
// marked, and the list's three choices made and remembered together.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/online/CFeedStore.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

const CFeedTable EYE{"AllSeeingEyeEntries", "Title", "ALLSEEINGEYE", 13, false};
constexpr int kNewEntries = 3;

CString EyeRecord(const std::string& category, const std::string& title, const char* action)
{
    std::string text;
    for (const std::string& field : {category, title, std::string("1"), std::string("N"), std::string("1"),
                                     std::string("2"), std::string("2026"), std::string("site"), std::string("about"),
                                     std::string("N"), std::string("landing"), std::string("N"), std::string(action)})
        text += field + "#~";
    return CString(text);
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
         [](int n) {
             const std::string category = KillName(n, "Feed");
             if (!CFeedStore::StoreRecords(EYE, {EyeRecord(category, "Withdrawn", "Add")}))
                 return false;
             // The withdrawal last, so that any part of the piece leaves a count the invariant refuses.
             std::vector<CString> piece;
             for (int i = 0; i < kNewEntries; ++i)
                 piece.push_back(EyeRecord(category, "New " + std::to_string(i), "Add"));
             piece.push_back(EyeRecord(category, "Withdrawn", "Delete"));
             return CallRoutine([&] { return CFeedStore::StoreRecords(EYE, piece); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM AllSeeingEyeEntries WHERE Category=? AND Title LIKE 'New %'",
                                {KillName(n, "Feed")}, kNewEntries) +
                    ExpectCount(plan,
                                "SELECT count(*) AS n FROM AllSeeingEyeEntries WHERE Category=? AND Title='Withdrawn'",
                                {KillName(n, "Feed")}, 0);
         }},
        {"mark a feed entry a favourite",
         {"CFeedStore::SetMark"},
         [](int n) {
             const std::string category = KillName(n, "Marked");
             if (!CFeedStore::StoreRecords(EYE, {EyeRecord(category, "Marked", "Add")}))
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
        [](CDbConnection& plan) -> std::string {
            // Before its piece a category holds the withdrawn entry alone; after it, the new ones alone.
            const long long wrong = CountOf(
                plan,
                "SELECT count(*) AS n FROM (SELECT Category, count(*) AS c, sum(Title='Withdrawn') AS w FROM "
                "AllSeeingEyeEntries WHERE Category LIKE 'Kill Feed %' GROUP BY Category) WHERE NOT ((c=1 AND w=1) "
                "OR (c=3 AND w=0))");
            return wrong == 0 ? "" : std::to_string(wrong) + " feed categories hold half a piece; ";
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
