/*
 * Reads the supplier directory's adverts from FernleafAds through the accounts connection. There
 * is one query for a search's row ids and names, and there are batched reads by row id for cards
 * and for whole adverts. ForEachRowOf binds up to 500 ids per statement and calls the caller's
 * function for each row. The callbacks therefore run in the database's order within each batch,
 * not in the order of the ids. Every read catches a database error, reports it and returns, and
 * whatever was already handed over or appended stays.
 */
#include "suppliers/SupplierSearchRead.h"

#include "data/DatabaseRoutines.h"

#include <algorithm>
#include <string>

namespace {

// Row ids go to SQLite as bound values, so many to a statement.
constexpr size_t ROWS_PER_READ = 500;

// "SELECT rowid, <columns> FROM FernleafAds WHERE rowid IN (?, ...)" over
// the ids, a few hundred at a time, each set walked forward-only.
void ForEachRowOf(const std::string& columns, const std::vector<std::int64_t>& rowIDs,
                  const std::function<void(const CDbRecordset&)>& take)
{
    try {
        // Example: 1,200 ids make three statements with 500, 500 and 200 placeholders. An empty
        // list runs no statement and calls nothing.
        for (size_t from = 0; from < rowIDs.size(); from += ROWS_PER_READ) {
            const size_t to = std::min(rowIDs.size(), from + ROWS_PER_READ);
            std::string sql = "SELECT rowid AS RowID, " + columns + " FROM FernleafAds WHERE rowid IN (";
            CDbParams params;
            for (size_t i = from; i < to; ++i) {
                sql += i == from ? "?" : ", ?";
                // Each id is bound as a parameter, never written into the SQL text.
                params.emplace_back(static_cast<long long>(rowIDs[i]));
            }
            sql += ")";
            CDbRecordset rows;
            rows.OpenForwardOnly(g_AccountsConnection, sql, params);
            for (; !rows.IsEOF(); rows.MoveNext())
                take(rows);
        }
    } catch (const CDbError& error) {
        ReportDatabaseError(error);
    }
}

std::int64_t RowIDOf(const CDbRecordset& row)
{
    // Every query here aliases rowid as RowID, so this lookup works for all of them.
    return row.GetField("RowID").AsInteger();
}

} // namespace

// "All" is tried first: most adverts show everywhere, and the test costs
// nothing beside the search of the county in the list.
void ReadSupplierResults(const CString& serviceType, const CString& country, const CString& countyItem,
                         std::vector<CSupplierResult>& results)
{
    try {
        CDbRecordset rows;
        // The county is bound and searched with instr on lowercased text, so the match ignores
        // case.
        rows.OpenForwardOnly(g_AccountsConnection,
                             "SELECT rowid AS RowID, CompanyDisplayName FROM FernleafAds WHERE Active='Y' AND "
                             "ServiceType=? AND AdAppearsInCountry=? AND "
                             "(AdAppearsInRegions='All' OR instr(lower(AdAppearsInRegions), lower(?)) > 0)",
                             {serviceType, country, countyItem});
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // Results are appended to whatever the vector already holds; it is not cleared first.
            CSupplierResult& result = results.emplace_back();
            result.m_RowID = RowIDOf(rows);
            result.CompanyDisplayName = ReadFieldString(rows, "CompanyDisplayName");
        }
    } catch (const CDbError& error) {
        ReportDatabaseError(error); // the adverts read so far stay listed
    }
}

void ReadAdvertCards(const std::vector<std::int64_t>& rowIDs, const std::function<void(const CAdvertCard&)>& take)
{
    // One card is reused for every row, so take must copy anything it keeps. All four fields are
    // reassigned on each row, so nothing carries over from the previous one.
    CAdvertCard card;
    ForEachRowOf(std::string("AccountNumber, BannerName, DescriptionBox, ") + CAdvertFacts::COLUMNS, rowIDs,
                 [&](const CDbRecordset& row) {
                     card.m_RowID = RowIDOf(row);
                     card.m_Facts = CAdvertFacts::FromRow(row);
                     // The banner and description columns are used only when the facts report
                     // them. Otherwise the field is emptied for this row.
                     card.m_BannerFile = card.m_Facts.Has(ADVERT_BANNER)
                                             ? CSupplierAdvert::BannerFileName(ReadFieldInt(row, "AccountNumber"),
                                                                               ReadFieldString(row, "BannerName"))
                                             : CString();
                     card.m_Description = card.m_Facts.Has(ADVERT_TEXT)
                                              ? CSupplierAdvert::DescriptionText(
                                                    ReadFieldString(row, "DescriptionBox"))
                                              : CString();
                     take(card);
                 });
}

void ReadAdverts(const std::vector<std::int64_t>& rowIDs,
                 const std::function<void(std::int64_t rowID, CSupplierAdvert& advert)>& take)
{
    // The same advert object is passed to take for every row, so take must copy anything it keeps
    // beyond the call.
    CSupplierAdvert advert;
    ForEachRowOf(CSupplierAdvert::Columns(), rowIDs, [&](const CDbRecordset& row) {
        advert.ReadFromRow(row);
        take(RowIDOf(row), advert);
    });
}
