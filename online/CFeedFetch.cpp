#include "online/CFeedFetch.h"

#include "online/CChunkBatch.h"
#include "online/CFeedKind.h"
#include "framework/ProductSite.h"
#include "shell/CStartupState.h"
#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"
#include "platform/net/CInternetSession.h"

namespace {

CString Quoted(const std::vector<CString>& fields, int number)
{
    return "'" + EscapeQuotes(reply::Field(fields, number)) + "'";
}

bool EntryExists(const CString& sql)
{
    try {
        CDbRecordsetPtr rs = CreateRecordset();
        const bool found = OpenRecordset(rs, sql) && !rs->IsEOF();
        rs->Close();
        return found;
    } catch (...) {
        return false;
    }
}

CString InsertStatement(const CFeedKind& kind, const std::vector<CString>& fields)
{
    const CString numbers =
        CString::Formatted("%i, %i, %i, %i", reply::NumberField(fields, 3), reply::NumberField(fields, 5),
                           reply::NumberField(fields, 6), reply::NumberField(fields, 7));
    if (!kind.m_IsArticles)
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

} // namespace

bool FetchLatestFeed(const CFeedKind& kind)
{
    *kind.m_Fetched = true;
    try {
        CInternetSession session;
        std::unique_ptr<CHttpFile> file = session.OpenURL(
            ProductSiteAddress() + kind.m_FetchPath +
            CString::Formatted("?Year=%i&Month=%i&Day=%i", g_LastUpdateYear, g_LastUpdateMonth, g_LastUpdateDay));
        if (!file)
            return false;
        CChunkBatch batch(g_MainConnection);
        return reply::ReadInChunks(
            *file, {},
            [&kind, &batch](const CString& record) {
                batch.Begin();
                StoreFeedRecord(kind, record);
            },
            [&batch] { batch.Commit(); });
    } catch (...) {
        return false;
    }
}

void StoreFeedRecord(const CFeedKind& kind, const CString& record)
{
    const std::vector<CString> fields = reply::SplitFields(record, kind.m_RecordFields);
    if (fields.size() < 2)
        return;
    const CString key = CString(" WHERE Category=") + Quoted(fields, 1) + " AND " + kind.m_TitleColumn + "=" +
                        Quoted(fields, 2);
    const bool exists = EntryExists(CString("SELECT * FROM ") + kind.m_Table + key);
    if (static_cast<int>(fields.size()) < kind.m_RecordFields)
        return; // ends before its action
    const CString action = fields[kind.m_RecordFields - 1];
    if (exists && action == "Delete")
        ExecuteSql(g_MainConnection, CString("DELETE FROM ") + kind.m_Table + key);
    else if (!exists && action == "Add")
        ExecuteSql(g_MainConnection, InsertStatement(kind, fields));
}

void StoreEntryRecord(const CString& record)
{
    StoreFeedRecord(EyeFeed(), record);
}

void StoreArticleRecord(const CString& record)
{
    StoreFeedRecord(ArticlesFeed(), record);
}
