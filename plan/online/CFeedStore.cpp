/*
 * Stores the downloaded feeds, either the entries table or Articles as CFeedTable chooses, and the
 * screen's remembered choices in the plan database; each call is one RunPlanChange under a
 * CWritingRoutine. A feed record is matched by category and the feed's title column. Its last
 * field is an action: "Add" inserts only a row that is absent, and "Delete" removes only one that
 * is present. The remembered category, sort and filter are settings rows of the feed's settings
 * type, which PrepareRememberedChoices seeds with defaults.
 */
#include "plan/online/CFeedStore.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

#include "data/CSettingsTable.h"
#include "data/ReplyReader.h"

#include <string>

namespace {

CDbParam Text(const std::vector<CString>& fields, int number)
{
    return reply::Field(fields, number);
}

void Insert(CDbConnection& plan, const CFeedTable& feed, const std::vector<CString>& fields)
{
    const auto number = [&fields](int n) { return CDbParam(reply::NumberField(fields, n)); };
    // Both layouts read fields 1 to 10 the same way, with field 3 (views) and fields 5 to 7 (day,
    // month, year) as numbers. From field 11 on they differ: an entry has its landing page and
    // then its star rating, while an article has its star rating and then the author.
    if (!feed.m_IsArticles) {
        plan.Execute("INSERT INTO AllSeeingEyeEntries (Category, Title, ReadYet, Website, Description, Favourites, "
                     "LandingPage, StarRated, Views, DateAddedDay, DateAddedMonth, DateAddedYear) VALUES (?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?)",
                     {Text(fields, 1), Text(fields, 2), Text(fields, 4), Text(fields, 8), Text(fields, 9),
                      Text(fields, 10), Text(fields, 11), Text(fields, 12), number(3), number(5), number(6),
                      number(7)});
        return;
    }
    // The site sends the author first, then the text, address, its shown
    // mark and the biography.
    plan.Execute("INSERT INTO Articles (Category, ArticleName, ReadYet, Weblink, Description, Favourites, StarRated, "
                 "Views, DateAddedDay, DateAddedMonth, DateAddedYear, Author, ArticleText, AuthorEmail, ShowEmail, "
                 "AuthorBio) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {Text(fields, 1), Text(fields, 2), Text(fields, 4), Text(fields, 8), Text(fields, 9),
                  Text(fields, 10), Text(fields, 11), number(3), number(5), number(6), number(7), Text(fields, 12),
                  Text(fields, 13), Text(fields, 14), Text(fields, 15), Text(fields, 16)});
}

void StoreRecord(CDbConnection& plan, const CFeedTable& feed, const std::vector<CString>& fields)
{
    if (fields.size() < 2)
        return;
    // The table and title column come from the CFeedTable and are joined into the SQL text; only
    // the two key values are bound parameters.
    const std::string key = std::string(" WHERE Category=? AND ") + feed.m_TitleColumn + "=?";
    const CDbParams keyValues = {Text(fields, 1), Text(fields, 2)};
    const bool exists = RowExists(plan, std::string("SELECT * FROM ") + feed.m_Table + key, keyValues);
    // The key is checked before the length, so a short record still runs the SELECT but writes
    // nothing.
    if (static_cast<int>(fields.size()) < feed.m_RecordFields)
        return; // ends before its action
    // The action is the last of the m_RecordFields fields that SplitFields was asked for.
    const CString action = fields[static_cast<size_t>(feed.m_RecordFields - 1)];
    // Any other pairing, such as "Add" for a row already stored, does nothing, so a repeated
    // download adds no duplicate rows.
    if (exists && action == "Delete")
        plan.Execute(std::string("DELETE FROM ") + feed.m_Table + key, keyValues);
    else if (!exists && action == "Add")
        Insert(plan, feed, fields);
}

// The settings seeded the first time a feed's choices are prepared, each given as a name and then
// its value.
const char* const CHOICE_DEFAULTS[][2] = {{"LastCategory", "All Categories"},
                                          {"LastSortBy", "Most Recent"},
                                          {"LastFilter", "Show All"}};

void RememberChoice(CDbConnection& plan, const CFeedTable& feed, const char* name, const CString& value)
{
    CSettingsTable::SetValues(plan, name, {value}, feed.m_SettingsType);
}

} // namespace

bool CFeedStore::StoreRecords(const CFeedTable& feed, const std::vector<CString>& records)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CString& record : records)
            StoreRecord(plan, feed, reply::SplitFields(record, feed.m_RecordFields));
    });
}

bool CFeedStore::SetMark(const CFeedTable& feed, int id, const char* column, bool on)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The table and column names are joined into the SQL text, and the mark is stored as "Y"
        // or "N".
        plan.Execute(std::string("UPDATE ") + feed.m_Table + " SET " + column + "=? WHERE ID=?", {on ? "Y" : "N", id});
    });
}

bool CFeedStore::PrepareRememberedChoices(const CFeedTable& feed)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // A LastCategory row for this settings type is taken to mean all three rows exist, so
        // seeding happens at most once per type.
        if (!CSettingsTable::Rows(plan, "LastCategory", feed.m_SettingsType).empty())
            return;
        for (const auto& row : CHOICE_DEFAULTS)
            CSettingsTable::AddRow(plan, feed.m_SettingsType, row[0], {row[1]});
    });
}

bool CFeedStore::RememberChoices(const CFeedTable& feed, const CString& category, const CString& sortBy,
                                 const CString& filter)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The three choices are written within one change, so a failure fails the change as a
        // whole.
        RememberChoice(plan, feed, "LastCategory", category);
        RememberChoice(plan, feed, "LastSortBy", sortBy);
        RememberChoice(plan, feed, "LastFilter", filter);
    });
}
