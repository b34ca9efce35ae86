#include "plan/online/CDownloadStore.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"

#include <iterator>

namespace {

constexpr int GEOGRAPHY_FIELDS = 9;
constexpr int AD_FIELDS = 46;

struct CAdColumn {
    const char* m_Name;
    int m_Field; // its place in the record
    bool m_Number;
};

// The columns after the two keys, in the order the statements name them:
// the landing page, last in the record, comes ninth.
const CAdColumn AD_COLUMNS[] = {
    {"CompanyDisplayName", 3, false},
    {"AdName", 4, false},
    {"ServiceType", 5, false},
    {"Email", 6, false},
    {"WebsiteDisplay", 7, false},
    {"WebsiteLanding", 8, false},
    {"BannerLandingPage", 46, false},
    {"DescriptionBox", 9, false},
    {"BannerName", 10, false},
    {"ChosenAdvertising", 11, false},
    {"AdAppearsInCountry", 12, false},
    {"AdAppearsInInnerCountry", 13, false},
    {"AdAppearsInRegions", 14, false},
    {"Address1", 15, false},
    {"Address2", 16, false},
    {"Address3", 17, false},
    {"City", 18, false},
    {"CountyState", 19, false},
    {"Postcode", 20, false},
    {"Telephone", 21, false},
    {"LocalArea1", 22, false},
    {"LocalArea2", 23, false},
    {"LocalArea3", 24, false},
    {"LocalArea4", 25, false},
    {"LocalArea5", 26, false},
    {"LocalArea6", 27, false},
    {"LocalArea7", 28, false},
    {"LocalArea8", 29, false},
    {"Keyword1", 30, false},
    {"Keyword2", 31, false},
    {"Keyword3", 32, false},
    {"Keyword4", 33, false},
    {"Keyword5", 34, false},
    {"Keyword6", 35, false},
    {"Keyword7", 36, false},
    {"Keyword8", 37, false},
    {"ShowCompanyAddress", 38, false},
    {"ShowCity", 39, false},
    {"ShowZip", 40, false},
    {"ShowTelephone", 41, false},
    {"AdUpdatedYear", 42, true},
    {"AdUpdatedMonth", 43, true},
    {"AdUpdatedDay", 44, true},
    {"Active", 45, false},
};

CString ColumnValue(const std::vector<CString>& fields, const CAdColumn& column)
{
    if (column.m_Number)
        return CString::Formatted("%i", reply::NumberField(fields, column.m_Field));
    return "'" + EscapeQuotes(reply::Field(fields, column.m_Field)) + "'";
}

void Run(CDbConnection& accounts, const CString& sql)
{
    accounts.Execute(sql.ToUtf8());
}

void StoreGeographyRecord(CDbConnection& accounts, const CString& record)
{
    const std::vector<CString> f = reply::SplitFields(record, GEOGRAPHY_FIELDS);
    if (f.size() < 2)
        return;
    const CString kind = f[0];
    const int id = reply::ReadNumber(f[1]);
    auto text = [&f](int number) { return EscapeQuotes(reply::Field(f, number)); };
    auto number = [&f](int n) { return reply::NumberField(f, n); };

    CString sql;
    if (kind == "Country") {
        if (RowExists(accounts, CString::Formatted("SELECT * FROM Countries WHERE ID=%i", id)))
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
        if (RowExists(accounts, CString::Formatted("SELECT * FROM InnerCountries WHERE ID=%i", id)))
            sql = CString::Formatted("UPDATE InnerCountries SET CountryID=%i, Name='%s', Active='%s', "
                                     "LastUpdatedYear=%i, LastUpdatedMonth=%i, LastUpdatedDay=%i WHERE ID=%i",
                                     number(3), text(4), text(5), number(6), number(7), number(8), id);
        else
            sql = CString::Formatted("INSERT INTO InnerCountries (ID, CountryID, Name, Active, LastUpdatedYear, "
                                     "LastUpdatedMonth, LastUpdatedDay) VALUES (%i, %i, '%s', '%s', %i, %i, %i)",
                                     id, number(3), text(4), text(5), number(6), number(7), number(8));
    } else if (kind == "CountyState") {
        if (RowExists(accounts, CString::Formatted("SELECT * FROM CountyStates WHERE ID=%i", id)))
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
    Run(accounts, sql);
}

void StoreSupplierAdRecord(CDbConnection& accounts, const CString& record)
{
    const std::vector<CString> fields = reply::SplitFields(record, AD_FIELDS);
    if (fields.size() < 2)
        return;
    const int account = reply::NumberField(fields, 1);
    const int advert = reply::NumberField(fields, 2);

    CString sql;
    if (RowExists(accounts, CString::Formatted("SELECT * FROM FernleafAds WHERE AccountNumber=%i AND AdNumber=%i",
                                               account, advert))) {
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
    Run(accounts, sql);
}

} // namespace

bool CDownloadStore::StoreGeography(const std::vector<CString>& records)
{
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        for (const CString& record : records)
            StoreGeographyRecord(accounts, record);
    });
}

bool CDownloadStore::StoreSupplierAds(const std::vector<CString>& records)
{
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        for (const CString& record : records)
            StoreSupplierAdRecord(accounts, record);
    });
}

bool CDownloadStore::StoreFeatureAd(const std::vector<CString>& f)
{
    if (f.empty())
        return true;
    const int link = reply::ReadNumber(f[0]);
    auto text = [&f](int number) { return EscapeQuotes(reply::Field(f, number)); };
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        CString sql;
        if (reply::Field(f, 2) == "DELETE")
            sql = CString::Formatted("DELETE FROM FeatureFormAds WHERE LinkID=%i", link);
        else if (RowExists(accounts, CString::Formatted("SELECT * FROM FeatureFormAds WHERE LinkID=%i", link)))
            sql = CString::Formatted("UPDATE FeatureFormAds SET FeatureForm='%s', BannerName='%s', Active='%s', "
                                     "WebLink='%s', Country='%s', MyPosition=%i WHERE LinkID=%i",
                                     text(3), text(4), text(5), text(6), text(7), reply::NumberField(f, 8), link);
        else
            sql = CString::Formatted("INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active, WebLink, "
                                     "Country, MyPosition) VALUES (%i, '%s', '%s', '%s', '%s', '%s', %i)",
                                     link, text(3), text(4), text(5), text(6), text(7), reply::NumberField(f, 8));
        Run(accounts, sql);
    });
}

bool CDownloadStore::StoreRegionalFeatureAd(const std::vector<CString>& f)
{
    if (f.empty())
        return true;
    const int link = reply::ReadNumber(f[0]);
    const int account = reply::NumberField(f, 2);
    auto text = [&f](int number) { return EscapeQuotes(reply::Field(f, number)); };
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        CString sql;
        if (RowExists(accounts, CString::Formatted("SELECT * FROM FeatureFormAds WHERE LinkID=%i", link)))
            sql = CString::Formatted("UPDATE FeatureFormAds SET AccountNumber=%i, Country='%s', FeatureForm='%s', "
                                     "BannerName='%s', Active='%s', WebLink='%s', Email='%s' WHERE LinkID=%i",
                                     account, text(3), text(4), text(5), text(6), text(7), text(8), link);
        else
            sql = CString::Formatted("INSERT INTO FeatureFormAds (LinkID, AccountNumber, Country, FeatureForm, "
                                     "BannerName, Active, WebLink, Email) VALUES (%i, %i, '%s', '%s', '%s', '%s', "
                                     "'%s', '%s')",
                                     link, account, text(3), text(4), text(5), text(6), text(7), text(8));
        Run(accounts, sql);
    });
}

bool CDownloadStore::StoreDownloadDates(int year, int month, int day, bool geography, bool adverts)
{
    return RunPlanChange(g_AccountsConnection, [=](CDbConnection& accounts) {
        if (geography)
            Run(accounts, CString::Formatted("UPDATE Settings SET GeographyLastUpdatedYear=%i, "
                                             "GeographyLastUpdatedMonth=%i, GeographyLastUpdatedDay=%i",
                                             year, month, day));
        if (adverts)
            Run(accounts, CString::Formatted("UPDATE Settings SET LastUpdatedYear=%i, LastUpdatedMonth=%i, "
                                             "LastUpdatedDay=%i",
                                             year, month, day));
    });
}
