/*
 * Writes downloaded records into the accounts database through g_AccountsConnection, and each
 * Store call wraps its work in one RunPlanChange under a CWritingRoutine. Records arrive as text,
 * which reply::SplitFields splits into fields. Each record is an upsert keyed by its ids:
 * RowExists picks between UPDATE and INSERT. Supplier adverts build both statements from the
 * AD_COLUMNS table, which keeps column names and values in the same order. The download dates are
 * written in a separate call, once the caller knows which parts finished.
 */
#include "plan/online/CDownloadStore.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"

#include <iterator>
#include <string>

namespace {

constexpr int GEOGRAPHY_FIELDS = 9;
// 46 matches the landing page's field number in AD_COLUMNS, which is the last field of the record.
constexpr int AD_FIELDS = 46;

// One column of the adverts table and the record field that fills it; m_Number sends that field as
// a number instead of text.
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

// Numeric columns go through reply::NumberField and all others through reply::Field, both by the
// column's field number.
CDbParam ColumnValue(const std::vector<CString>& fields, const CAdColumn& column)
{
    if (column.m_Number)
        return reply::NumberField(fields, column.m_Field);
    return reply::Field(fields, column.m_Field);
}

void StoreGeographyRecord(CDbConnection& accounts, const CString& record)
{
    const std::vector<CString> f = reply::SplitFields(record, GEOGRAPHY_FIELDS);
    // A record with fewer than two fields has no kind or id, so it is skipped without error and
    // the rest of the piece is still stored.
    if (f.size() < 2)
        return;
    const CString kind = f[0];
    const int id = reply::ReadNumber(f[1]);
    // text and number wrap one field each as a parameter. The id goes in as the WHERE key of an
    // update or as the first value of an insert.
    auto text = [&f](int number) { return CDbParam(reply::Field(f, number)); };
    auto number = [&f](int n) { return CDbParam(reply::NumberField(f, n)); };

    // Each kind fills its own table, and any other kind is ignored. The layouts differ: a Country
    // has text at fields 3 to 6, while InnerCountry and CountyState start with numeric ids at
    // field 3. None of the three reads field 2.
    if (kind == "Country") {
        if (RowExists(accounts, "SELECT * FROM Countries WHERE ID=?", {id}))
            accounts.Execute("UPDATE Countries SET Name=?, InnerCountryName=?, CountyStateName=?, Active=?, "
                             "LastUpdatedYear=?, LastUpdatedMonth=?, LastUpdatedDay=? WHERE ID=?",
                             {text(3), text(4), text(5), text(6), number(7), number(8), number(9), id});
        else
            accounts.Execute("INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, "
                             "LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {id, text(3), text(4), text(5), text(6), number(7), number(8), number(9)});
    } else if (kind == "InnerCountry") {
        if (RowExists(accounts, "SELECT * FROM InnerCountries WHERE ID=?", {id}))
            accounts.Execute("UPDATE InnerCountries SET CountryID=?, Name=?, Active=?, LastUpdatedYear=?, "
                             "LastUpdatedMonth=?, LastUpdatedDay=? WHERE ID=?",
                             {number(3), text(4), text(5), number(6), number(7), number(8), id});
        else
            accounts.Execute("INSERT INTO InnerCountries (ID, CountryID, Name, Active, LastUpdatedYear, "
                             "LastUpdatedMonth, LastUpdatedDay) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {id, number(3), text(4), text(5), number(6), number(7), number(8)});
    } else if (kind == "CountyState") {
        if (RowExists(accounts, "SELECT * FROM CountyStates WHERE ID=?", {id}))
            accounts.Execute("UPDATE CountyStates SET CountryID=?, InnerCountryID=?, Name=?, Active=?, "
                             "LastUpdatedYear=?, LastUpdatedMonth=?, LastUpdatedDay=? WHERE ID=?",
                             {number(3), number(4), text(5), text(6), number(7), number(8), number(9), id});
        else
            accounts.Execute("INSERT INTO CountyStates (ID, CountryID, InnerCountryID, Name, Active, "
                             "LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {id, number(3), number(4), text(5), text(6), number(7), number(8), number(9)});
    }
}

void StoreSupplierAdRecord(CDbConnection& accounts, const CString& record)
{
    const std::vector<CString> fields = reply::SplitFields(record, AD_FIELDS);
    // Records too short to hold both key fields are skipped.
    if (fields.size() < 2)
        return;
    // The account and advert numbers come from fields 1 and 2 and form the key; field 0 is not
    // stored.
    const int account = reply::NumberField(fields, 1);
    const int advert = reply::NumberField(fields, 2);

    // values holds one parameter for each of the 44 AD_COLUMNS entries, in table order, so the
    // names added to sql below line up with them.
    CDbParams values;
    for (const CAdColumn& column : AD_COLUMNS)
        values.push_back(ColumnValue(fields, column));
    std::string sql;
    if (RowExists(accounts, "SELECT * FROM FernleafAds WHERE AccountNumber=? AND AdNumber=?", {account, advert})) {
        sql = "UPDATE FernleafAds SET ";
        for (const CAdColumn& column : AD_COLUMNS) {
            // Comparing the entry's address with the array's start puts ", " before every column
            // except the first, which gives "SET CompanyDisplayName=?, AdName=?, ...".
            if (&column != std::begin(AD_COLUMNS))
                sql += ", ";
            sql += std::string(column.m_Name) + "=?";
        }
        sql += " WHERE AccountNumber=? AND AdNumber=?";
        // The two key values go after the 44 column values to match the trailing WHERE, 46 markers
        // in all.
        values.insert(values.end(), {account, advert});
    } else {
        std::string names = "AccountNumber, AdNumber";
        std::string marks = "?, ?";
        for (const CAdColumn& column : AD_COLUMNS) {
            names += std::string(", ") + column.m_Name;
            marks += ", ?";
        }
        sql = "INSERT INTO FernleafAds (" + names + ") VALUES(" + marks + ")";
        // For an insert the key values go first, matching "AccountNumber, AdNumber" at the head of
        // the column list.
        values.insert(values.begin(), {account, advert});
    }
    accounts.Execute(sql, values);
}

} // namespace

bool CDownloadStore::StoreGeography(const std::vector<CString>& records)
{
    const CWritingRoutine routine;
    // The whole piece goes in one change, so a failing statement fails every record of that piece.
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        for (const CString& record : records)
            StoreGeographyRecord(accounts, record);
    });
}

bool CDownloadStore::StoreSupplierAds(const std::vector<CString>& records)
{
    const CWritingRoutine routine;
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        for (const CString& record : records)
            StoreSupplierAdRecord(accounts, record);
    });
}

bool CDownloadStore::StoreFeatureAd(const std::vector<CString>& f)
{
    const CWritingRoutine routine;
    // An empty record stores nothing and reports success without starting a change.
    if (f.empty())
        return true;
    // Field 0 is the LinkID that keys the feature advert rows; field 1 is not stored.
    const int link = reply::ReadNumber(f[0]);
    auto text = [&f](int number) { return CDbParam(reply::Field(f, number)); };
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        // MyPosition is the only numeric value written here, taken from field 8.
        if (reply::Field(f, 2) == "DELETE")
            accounts.Execute("DELETE FROM FeatureFormAds WHERE LinkID=?", {link});
        else if (RowExists(accounts, "SELECT * FROM FeatureFormAds WHERE LinkID=?", {link}))
            accounts.Execute("UPDATE FeatureFormAds SET FeatureForm=?, BannerName=?, Active=?, WebLink=?, "
                             "Country=?, MyPosition=? WHERE LinkID=?",
                             {text(3), text(4), text(5), text(6), text(7), reply::NumberField(f, 8), link});
        else
            accounts.Execute("INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active, WebLink, "
                             "Country, MyPosition) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {link, text(3), text(4), text(5), text(6), text(7), reply::NumberField(f, 8)});
    });
}

bool CDownloadStore::StoreRegionalFeatureAd(const std::vector<CString>& f)
{
    const CWritingRoutine routine;
    if (f.empty())
        return true;
    const int link = reply::ReadNumber(f[0]);
    // Unlike StoreFeatureAd, field 2 here is the account number, and this path has no delete.
    const int account = reply::NumberField(f, 2);
    auto text = [&f](int number) { return CDbParam(reply::Field(f, number)); };
    return RunPlanChange(g_AccountsConnection, [&](CDbConnection& accounts) {
        if (RowExists(accounts, "SELECT * FROM FeatureFormAds WHERE LinkID=?", {link}))
            accounts.Execute("UPDATE FeatureFormAds SET AccountNumber=?, Country=?, FeatureForm=?, BannerName=?, "
                             "Active=?, WebLink=?, Email=? WHERE LinkID=?",
                             {account, text(3), text(4), text(5), text(6), text(7), text(8), link});
        else
            accounts.Execute("INSERT INTO FeatureFormAds (LinkID, AccountNumber, Country, FeatureForm, BannerName, "
                             "Active, WebLink, Email) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {link, account, text(3), text(4), text(5), text(6), text(7), text(8)});
    });
}

bool CDownloadStore::StoreDownloadDates(int year, int month, int day, bool geography, bool adverts)
{
    const CWritingRoutine routine;
    // The lambda captures by value. Each flag writes its own three date columns, and with no WHERE
    // clause every Settings row is updated.
    return RunPlanChange(g_AccountsConnection, [=](CDbConnection& accounts) {
        if (geography)
            accounts.Execute("UPDATE Settings SET GeographyLastUpdatedYear=?, GeographyLastUpdatedMonth=?, "
                             "GeographyLastUpdatedDay=?",
                             {year, month, day});
        if (adverts)
            accounts.Execute("UPDATE Settings SET LastUpdatedYear=?, LastUpdatedMonth=?, LastUpdatedDay=?",
                             {year, month, day});
    });
}
