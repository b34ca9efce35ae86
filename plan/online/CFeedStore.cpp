#include "plan/online/CFeedStore.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"

namespace {

CString Quoted(const std::vector<CString>& fields, int number)
{
    return "'" + EscapeQuotes(reply::Field(fields, number)) + "'";
}

CString InsertStatement(const CFeedTable& feed, const std::vector<CString>& fields)
{
    const CString numbers =
        CString::Formatted("%i, %i, %i, %i", reply::NumberField(fields, 3), reply::NumberField(fields, 5),
                           reply::NumberField(fields, 6), reply::NumberField(fields, 7));
    if (!feed.m_IsArticles)
        return "INSERT INTO AllSeeingEyeEntries (Category, Title, ReadYet, Website, Description, Favourites, "
               "LandingPage, StarRated, Views, DateAddedDay, DateAddedMonth, DateAddedYear) VALUES (" +
               Quoted(fields, 1) + ", " + Quoted(fields, 2) + ", " + Quoted(fields, 4) + ", " + Quoted(fields, 8) +
               ", " + Quoted(fields, 9) + ", " + Quoted(fields, 10) + ", " + Quoted(fields, 11) + ", " +
               Quoted(fields, 12) + ", " + numbers + ")";
    // The site sends the author first, then the text, address, its shown
    // mark and the biography.
    return "INSERT INTO Articles (Category, ArticleName, ReadYet, Weblink, Description, Favourites, StarRated, "
           "Views, DateAddedDay, DateAddedMonth, DateAddedYear, Author, ArticleText, AuthorEmail, ShowEmail, "
           "AuthorBio) VALUES (" +
           Quoted(fields, 1) + ", " + Quoted(fields, 2) + ", " + Quoted(fields, 4) + ", " + Quoted(fields, 8) + ", " +
           Quoted(fields, 9) + ", " + Quoted(fields, 10) + ", " + Quoted(fields, 11) + ", " + numbers + ", " +
           Quoted(fields, 12) + ", " + Quoted(fields, 13) + ", " + Quoted(fields, 14) + ", " + Quoted(fields, 15) +
           ", " + Quoted(fields, 16) + ")";
}

void StoreRecord(CDbConnection& plan, const CFeedTable& feed, const CString& record)
{
    const std::vector<CString> fields = reply::SplitFields(record, feed.m_RecordFields);
    if (fields.size() < 2)
        return;
    const CString key =
        CString(" WHERE Category=") + Quoted(fields, 1) + " AND " + feed.m_TitleColumn + "=" + Quoted(fields, 2);
    const bool exists = RowExists(plan, CString("SELECT * FROM ") + feed.m_Table + key);
    if (static_cast<int>(fields.size()) < feed.m_RecordFields)
        return; // ends before its action
    const CString action = fields[static_cast<size_t>(feed.m_RecordFields - 1)];
    if (exists && action == "Delete")
        plan.Execute((CString("DELETE FROM ") + feed.m_Table + key).ToUtf8());
    else if (!exists && action == "Add")
        plan.Execute(InsertStatement(feed, fields).ToUtf8());
}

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
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CString& record : records)
            StoreRecord(plan, feed, record);
    });
}

bool CFeedStore::SetMark(const CFeedTable& feed, int id, const char* column, bool on)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(
            CString::Formatted("UPDATE %s SET %s='%s' WHERE ID=%i", feed.m_Table, column, on ? "Y" : "N", id).ToUtf8());
    });
}

bool CFeedStore::PrepareRememberedChoices(const CFeedTable& feed)
{
    const CString type(feed.m_SettingsType);
    return RunPlanChange([&](CDbConnection& plan) {
        if (!CSettingsTable::Rows(plan, "LastCategory", type).empty())
            return;
        for (const auto& row : CHOICE_DEFAULTS)
            CSettingsTable::AddRow(plan, type, row[0], {row[1]});
    });
}

bool CFeedStore::RememberChoices(const CFeedTable& feed, const CString& category, const CString& sortBy,
                                 const CString& filter)
{
    return RunPlanChange([&](CDbConnection& plan) {
        RememberChoice(plan, feed, "LastCategory", category);
        RememberChoice(plan, feed, "LastSortBy", sortBy);
        RememberChoice(plan, feed, "LastFilter", filter);
    });
}
