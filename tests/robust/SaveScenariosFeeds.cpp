// The feed lists' saves under the kill loop: a piece of a download stored
// (a withdrawn entry removed and new ones added, all or nothing) and the
// list's three choices remembered together.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/online/CFeedStore.h"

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

// The number of change n that the remembered text carries, -1 for none.
int NumberIn(const std::string& text)
{
    const size_t space = text.rfind(' ');
    return space == std::string::npos ? -1 : std::atoi(text.c_str() + space + 1);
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

CSaveScenarios::Add added(
    {
        {"store a piece of a feed download",
         [](int n) {
             const std::string category = KillName(n, "Feed");
             if (!CFeedStore::StoreRecords(EYE, {EyeRecord(category, "Withdrawn", "Add")}))
                 return false;
             // The withdrawal last, so that any part of the piece leaves a count the invariant refuses.
             std::vector<CString> piece;
             for (int i = 0; i < kNewEntries; ++i)
                 piece.push_back(EyeRecord(category, "New " + std::to_string(i), "Add"));
             piece.push_back(EyeRecord(category, "Withdrawn", "Delete"));
             return CFeedStore::StoreRecords(EYE, piece);
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM AllSeeingEyeEntries WHERE Category=? AND Title LIKE 'New %'",
                                {KillName(n, "Feed")}, kNewEntries) +
                    ExpectCount(plan,
                                "SELECT count(*) AS n FROM AllSeeingEyeEntries WHERE Category=? AND Title='Withdrawn'",
                                {KillName(n, "Feed")}, 0);
         }},
        {"remember a feed list's choices",
         [](int n) {
             return CFeedStore::PrepareRememberedChoices(EYE) &&
                    CFeedStore::RememberChoices(EYE, CString(KillName(n, "Category")), CString(KillName(n, "Sort")),
                                                CString(KillName(n, "Filter")));
         },
         [](CDbConnection& plan, int n) -> std::string {
             // A later change may have written over it, never an earlier one.
             const std::vector<std::string> values = RememberedChoices(plan);
             if (values.size() != 3 || NumberIn(values[0]) < n)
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
        [](CDbConnection& plan) -> std::string {
            const std::vector<std::string> values = RememberedChoices(plan);
            if (values.size() == 3 && values[0].rfind("Kill ", 0) == 0 &&
                !(NumberIn(values[0]) == NumberIn(values[1]) && NumberIn(values[1]) == NumberIn(values[2])))
                return "the remembered choices come from two changes; ";
            return "";
        },
    });

} // namespace
