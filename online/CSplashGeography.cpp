// The geography download: countries, their regions and their counties or
// states, and the server's date for the next query.

#include "online/CSplashDownloads.h"

#include "online/CChunkBatch.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/frmSplash.h"
#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"

bool CSplashDownloads::UpdateGeography()
{
    const CDownloadDate since = ReadAccountsDate("GeographyLastUpdated");
    CInternetSession session;
    std::unique_ptr<CHttpFile> file =
        session.OpenURL(ProductSiteAddress() + CString::Formatted("/DBUpdateGeography.php?Year=%i&Month=%i&Day=%i",
                                                                  since.m_Year, since.m_Month, since.m_Day));
    if (!file) {
        m_Splash.m_OnlineUpdate = false;
        return false;
    }
    CChunkBatch batch(g_AccountsConnection);
    return reply::ReadInChunks(
        *file,
        [this](const CString& header) {
            const std::vector<CString> fields = reply::SplitFields(header, 3);
            if (fields.size() < 3)
                return false;
            m_Splash.m_ServerYear = reply::ReadNumber(fields[0]);
            m_Splash.m_ServerMonth = reply::ReadNumber(fields[1]);
            m_Splash.m_ServerDay = reply::ReadNumber(fields[2]);
            return true;
        },
        [this, &batch](const CString& record) {
            batch.Begin();
            StoreGeographyRecord(record);
        },
        [&batch] { batch.Commit(); });
}

void CSplashDownloads::StoreGeographyRecord(const CString& record)
{
    const std::vector<CString> f = reply::SplitFields(record, 9);
    if (f.size() < 2)
        return;
    const CString kind = f[0];
    const int id = reply::ReadNumber(f[1]);
    auto text = [&f](int number) { return EscapeQuotes(reply::Field(f, number)); };
    auto number = [&f](int n) { return reply::NumberField(f, n); };

    CString sql;
    if (kind == "Country") {
        if (AccountsRowExists(CString::Formatted("SELECT * FROM Countries WHERE ID=%i", id)))
            sql = CString::Formatted("UPDATE Countries SET Name='%s', InnerCountryName='%s', CountyStateName='%s', "
                                     "Active='%s', LastUpdatedYear=%i, LastUpdatedMonth=%i, LastUpdatedDay=%i "
                                     "WHERE ID=%i",
                                     text(3), text(4), text(5), text(6), number(7), number(8), number(9), id);
        else
            sql = CString::Formatted("INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, "
                                     "LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (%i, '%s', '%s', "
                                     "'%s', '%s', %i, %i, %i)",
                                     id, text(3), text(4), text(5), text(6), number(7), number(8), number(9));
    } else if (kind == "InnerCountry") {
        if (AccountsRowExists(CString::Formatted("SELECT * FROM InnerCountries WHERE ID=%i", id)))
            sql = CString::Formatted("UPDATE InnerCountries SET CountryID=%i, Name='%s', Active='%s', "
                                     "LastUpdatedYear=%i, LastUpdatedMonth=%i, LastUpdatedDay=%i WHERE ID=%i",
                                     number(3), text(4), text(5), number(6), number(7), number(8), id);
        else
            sql = CString::Formatted("INSERT INTO InnerCountries (ID, CountryID, Name, Active, LastUpdatedYear, "
                                     "LastUpdatedMonth, LastUpdatedDay) VALUES (%i, %i, '%s', '%s', %i, %i, %i)",
                                     id, number(3), text(4), text(5), number(6), number(7), number(8));
    } else if (kind == "CountyState") {
        if (AccountsRowExists(CString::Formatted("SELECT * FROM CountyStates WHERE ID=%i", id)))
            sql = CString::Formatted("UPDATE CountyStates SET CountryID=%i, InnerCountryID=%i, Name='%s', "
                                     "Active='%s', LastUpdatedYear=%i, LastUpdatedMonth=%i, LastUpdatedDay=%i "
                                     "WHERE ID=%i",
                                     number(3), number(4), text(5), text(6), number(7), number(8), number(9), id);
        else
            sql = CString::Formatted("INSERT INTO CountyStates (ID, CountryID, InnerCountryID, Name, Active, "
                                     "LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (%i, %i, %i, "
                                     "'%s', '%s', %i, %i, %i)",
                                     id, number(3), number(4), text(5), text(6), number(7), number(8), number(9));
    } else {
        return;
    }
    ExecuteSql(g_AccountsConnection, sql);
}
