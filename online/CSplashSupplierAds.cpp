// The supplier advert download: the adverts of the supplier directory,
// with the splash's progress by the records read.

#include "online/CSplashDownloads.h"

#include "online/CChunkBatch.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/frmSplash.h"
#include "plan/online/CDownloadStore.h"
#include "data/ReplyReader.h"

#include <algorithm>
#include <iterator>

namespace {

} // namespace

bool CSplashDownloads::UpdateSupplierAds()
{
    try {
        const CDownloadDate since = ReadAccountsDate(CAccountsDate::Directory);
        CInternetSession session;
        std::unique_ptr<CHttpFile> file =
            session.OpenURL(ProductSiteAddress() + CString::Formatted("/DBUpdateAds.php?Year=%i&Month=%i&Day=%i",
                                                                      since.m_Year, since.m_Month, since.m_Day));
        // Unlike the geography download, a failed open here leaves m_OnlineUpdate untouched.
        if (!file)
            return false;
        CChunkBatch batch(CDownloadStore::StoreSupplierAds);
        const bool complete = reply::ReadInChunks(
            *file,
            [this](const CString& header) {
                // The header's single field is the number of records the splash should expect.
                m_Splash.m_AdsExpected = reply::NumberField(reply::SplitFields(header, 1), 1);
                // One progress dot per fifth of the expected records, at least one: 23 expected
                // gives 4 per dot, 3 expected gives 0, raised to 1.
                m_Splash.m_AdRecordsPerDot = std::max(1, m_Splash.m_AdsExpected / 5);
                m_Splash.m_AdDownloadActive = true;
                return true;
            },
            [this, &batch](const CString& record) {
                batch.Add(record);
                // The progress counter moves with every record handed to the batch, whether or not
                // it is later stored.
                ++m_Splash.m_AdRecordsRead;
            },
            [&batch] { batch.Commit(); });
        // Writes the records left over after the last chunk's commit.
        batch.Commit();
        return complete && batch.AllStored();
    } catch (...) {
        return false;
    }
}
