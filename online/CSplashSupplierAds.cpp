// The supplier advert download: the adverts of the supplier directory,
// with the splash's progress by the records read.

#include "online/CSplashDownloads.h"

#include "online/CChunkBatch.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/frmSplash.h"
#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int AD_FIELDS = 46;

struct CAdColumn {
    const char* m_Name;
    int m_Field; // its place in the record
    bool m_Number;
};

// The columns after the two keys, in the order the statements name them:
// the landing page, last in the record, comes ninth.
const CAdColumn AD_COLUMNS[] = {
    {"CompanyDisplayName", 3, false}, {"AdName", 4, false}, {"ServiceType", 5, false}, {"Email", 6, false},
    {"WebsiteDisplay", 7, false}, {"WebsiteLanding", 8, false}, {"BannerLandingPage", 46, false},
    {"DescriptionBox", 9, false}, {"BannerName", 10, false}, {"ChosenAdvertising", 11, false},
    {"AdAppearsInCountry", 12, false}, {"AdAppearsInInnerCountry", 13, false}, {"AdAppearsInRegions", 14, false},
    {"Address1", 15, false}, {"Address2", 16, false}, {"Address3", 17, false}, {"City", 18, false},
    {"CountyState", 19, false}, {"Postcode", 20, false}, {"Telephone", 21, false}, {"LocalArea1", 22, false},
    {"LocalArea2", 23, false}, {"LocalArea3", 24, false}, {"LocalArea4", 25, false}, {"LocalArea5", 26, false},
    {"LocalArea6", 27, false}, {"LocalArea7", 28, false}, {"LocalArea8", 29, false}, {"Keyword1", 30, false},
    {"Keyword2", 31, false}, {"Keyword3", 32, false}, {"Keyword4", 33, false}, {"Keyword5", 34, false},
    {"Keyword6", 35, false}, {"Keyword7", 36, false}, {"Keyword8", 37, false}, {"ShowCompanyAddress", 38, false},
    {"ShowCity", 39, false}, {"ShowZip", 40, false}, {"ShowTelephone", 41, false}, {"AdUpdatedYear", 42, true},
    {"AdUpdatedMonth", 43, true}, {"AdUpdatedDay", 44, true}, {"Active", 45, false},
};

CString ColumnValue(const std::vector<CString>& fields, const CAdColumn& column)
{
    if (column.m_Number)
        return CString::Formatted("%i", reply::NumberField(fields, column.m_Field));
    return "'" + EscapeQuotes(reply::Field(fields, column.m_Field)) + "'";
}

} // namespace

bool CSplashDownloads::UpdateSupplierAds()
{
    try {
        const CDownloadDate since = ReadAccountsDate("LastUpdated");
        CInternetSession session;
        std::unique_ptr<CHttpFile> file =
            session.OpenURL(ProductSiteAddress() + CString::Formatted("/DBUpdateAds.php?Year=%i&Month=%i&Day=%i",
                                                                      since.m_Year, since.m_Month, since.m_Day));
        if (!file)
            return false;
        CChunkBatch batch(g_AccountsConnection);
        return reply::ReadInChunks(
            *file,
            [this](const CString& header) {
                m_Splash.m_AdsExpected = reply::NumberField(reply::SplitFields(header, 1), 1);
                m_Splash.m_AdRecordsPerDot = std::max(1, m_Splash.m_AdsExpected / 5);
                m_Splash.m_AdDownloadActive = true;
                return true;
            },
            [this, &batch](const CString& record) {
                batch.Begin();
                try {
                    StoreSupplierAdRecord(record);
                } catch (...) {
                    // One bad advert costs only itself.
                }
                ++m_Splash.m_AdRecordsRead;
            },
            [&batch] { batch.Commit(); });
    } catch (...) {
        return false;
    }
}

void CSplashDownloads::StoreSupplierAdRecord(const CString& record)
{
    const std::vector<CString> fields = reply::SplitFields(record, AD_FIELDS);
    if (fields.size() < 2)
        return;
    const int account = reply::NumberField(fields, 1);
    const int advert = reply::NumberField(fields, 2);

    CString sql;
    if (AccountsRowExists(
            CString::Formatted("SELECT * FROM FernleafAds WHERE AccountNumber=%i AND AdNumber=%i", account, advert))) {
        sql = "UPDATE FernleafAds SET ";
        for (const CAdColumn& column : AD_COLUMNS) {
            if (&column != std::begin(AD_COLUMNS))
                sql += ", ";
            sql += CString(column.m_Name) + "=" + ColumnValue(fields, column);
        }
        sql += CString::Formatted(" WHERE AccountNumber=%i AND AdNumber=%i", account, advert);
    } else {
        CString names = "AccountNumber, AdNumber";
        CString values = CString::Formatted("%i, %i", account, advert);
        for (const CAdColumn& column : AD_COLUMNS) {
            names += CString(", ") + column.m_Name;
            values += ", " + ColumnValue(fields, column);
        }
        sql = "INSERT INTO FernleafAds (" + names + ") VALUES(" + values + ")";
    }
    ExecuteSql(g_AccountsConnection, sql);
}
