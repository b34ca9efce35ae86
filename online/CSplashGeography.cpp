// The geography download: countries, their regions and their counties or
// states, and the server's date for the next query.

#include "online/CSplashDownloads.h"

#include "online/CChunkBatch.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/frmSplash.h"
#include "plan/online/CDownloadStore.h"
#include "data/ReplyReader.h"

bool CSplashDownloads::UpdateGeography()
{
    // The stored geography date becomes the query's since-date; with unreadable settings all three
    // parts are 0.
    const CDownloadDate since = ReadAccountsDate(CAccountsDate::Geography);
    CInternetSession session;
    std::unique_ptr<CHttpFile> file =
        session.OpenURL(ProductSiteAddress() + CString::Formatted("/DBUpdateGeography.php?Year=%i&Month=%i&Day=%i",
                                                                  since.m_Year, since.m_Month, since.m_Day));
    if (!file) {
        // Clearing m_OnlineUpdate makes step 5 skip the feature adverts unless this is a first
        // run.
        m_Splash.m_OnlineUpdate = false;
        return false;
    }
    CChunkBatch batch(CDownloadStore::StoreGeography);
    const bool complete = reply::ReadInChunks(
        *file,
        [this](const CString& header) {
            const std::vector<CString> fields = reply::SplitFields(header, 3);
            // A header with fewer than three fields is refused and the server date is left as it
            // was; StoreDownloadDates then stores nothing while m_ServerYear is 0 or less.
            if (fields.size() < 3)
                return false;
            m_Splash.m_ServerYear = reply::ReadNumber(fields[0]);
            m_Splash.m_ServerMonth = reply::ReadNumber(fields[1]);
            m_Splash.m_ServerDay = reply::ReadNumber(fields[2]);
            return true;
        },
        [&batch](const CString& record) { batch.Add(record); }, [&batch] { batch.Commit(); });
    // The last commit writes the records added since the final chunk's commit.
    batch.Commit();
    // Both are needed: the reply read to its end and every batched record stored.
    return complete && batch.AllStored();
}
