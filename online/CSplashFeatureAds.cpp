// The feature advert download: the sponsored links of the advert panels,
// and their banner pictures from the maker's site.

#include "online/CSplashDownloads.h"

#include "framework/BannerImages.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/CStartupState.h"
#include "shell/frmSplash.h"
#include "plan/online/CDownloadStore.h"
#include "data/RegistryRoutines.h"
#include "data/ReplyReader.h"

namespace {

constexpr int FEATURE_FIELDS = 8;
const char* const DEFAULT_TEST_USER = "orvantatest";

// The fixed user the site knows in test mode: a setting.
CString TestUserName()
{
    CString name;
    if (RegReadString(kProgramKey, "TestUserName", &name) != kRegOk || name.IsEmpty())
        name = DEFAULT_TEST_USER;
    return name;
}

} // namespace

bool CSplashDownloads::UpdateFeatureAds()
{
    CDownloadDate since = ReadAccountsDate(CAccountsDate::Directory);
    // After a program update every advert is asked for again.
    CString updated;
    if (RegReadString(kProgramKey, "Updated", &updated) == kRegOk && updated == "1")
        since = CDownloadDate();

    CString query = "/DBFeatureAds.php?";
    if (g_TestMode)
        query += "un=" + net::PercentEncode(TestUserName()) + "&";
    query += CString::Formatted("Year=%i&Month=%i&Day=%i", since.m_Year, since.m_Month, since.m_Day);

    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(ProductSiteAddress() + query);
    if (!file)
        return false;
    CString text;
    bool complete = reply::ReadWhole(*file, text);
    const int count = reply::TakeCount(text, m_Splash.m_FeatureAdsReply);
    m_Splash.Invalidate(FALSE);
    CString record;
    for (int i = 0; i < count && reply::TakeRecord(m_Splash.m_FeatureAdsReply, record); ++i) {
        // A damaged record was refused: the reply is asked for again.
        if (record.IsEmpty())
            complete = false;
        else
            StoreFeatureAdRecord(record);
    }
    m_Splash.m_FeatureAdsReply.Empty();
    return complete;
}

void CSplashDownloads::StoreFeatureAdRecord(const CString& record)
{
    const std::vector<CString> f = reply::SplitFields(record, FEATURE_FIELDS);
    if (f.empty())
        return;
    CDownloadStore::StoreFeatureAd(f);

    if (reply::Field(f, 5) == "Y")
        FetchBanner(reply::Field(f, 4));
    m_Splash.Invalidate(FALSE);
}
