/*
 * Downloads a feed's changes since the last update date, storing them piece by piece through a
 * batch, and stores single records for either feed.
 */
#include "online/CFeedFetch.h"

#include "online/CChunkBatch.h"
#include "online/CFeedKind.h"
#include "framework/ProductSite.h"
#include "shell/CStartupState.h"
#include "plan/online/CFeedStore.h"
#include "data/ReplyReader.h"
#include "platform/net/CInternetSession.h"

bool FetchLatestFeed(const CFeedKind& kind)
{
    *kind.m_Fetched = true;
    // Any exception ends the fetch with false; pieces committed before it stay stored.
    try {
        CInternetSession session;
        std::unique_ptr<CHttpFile> file = session.OpenURL(
            ProductSiteAddress() + kind.m_FetchPath +
            CString::Formatted("?Year=%i&Month=%i&Day=%i", g_LastUpdateYear, g_LastUpdateMonth, g_LastUpdateDay));
        if (!file)
            return false;
        const CFeedTable feed = kind.Table();
        CChunkBatch batch(
            [&feed](const std::vector<CString>& records) { return CFeedStore::StoreRecords(feed, records); });
        const bool complete = reply::ReadInChunks(
            *file, {}, [&batch](const CString& record) { batch.Add(record); }, [&batch] { batch.Commit(); });
        // Stores the records after the last piece end; a second commit with nothing gathered does
        // nothing.
        batch.Commit();
        return complete && batch.AllStored();
    } catch (...) {
        return false;
    }
}

void StoreFeedRecord(const CFeedKind& kind, const CString& record)
{
    // A lone record is stored as a one-record batch, and the store's result is dropped.
    CFeedStore::StoreRecords(kind.Table(), {record});
}

void StoreEntryRecord(const CString& record)
{
    StoreFeedRecord(EyeFeed(), record);
}

void StoreArticleRecord(const CString& record)
{
    StoreFeedRecord(ArticlesFeed(), record);
}
