// Step 1 of the start-up online update: the install report of a first run
// and the usage counters, one statistics request per Hits row.

#include "online/CSplashSteps.h"

#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/frmSplash.h"
#include "data/CSettingsTable.h"
#include "data/UsageCounters.h"

#include <iterator>
#include <vector>

namespace {

// The codes of the query, in its order: the first group ends with "BWC",
// the second with "TIT". The columns are the sent counters in the same
// order, with MinutesUsed (no counter) between UseHelp and Title.
const char* const FIRST_GROUP[] = {
    "Spl", "Sm",  "Ad",  "Ex",  "AB",  "BE",  "GL",  "CL",  "BD",  "SV",  "RC",  "HM",   "PI",  "PSM",
    "PO",  "PV",  "PWP", "PC",  "PRI", "PRM", "PSE", "PHI", "HB",  "HC",  "HHD", "HP",   "HSV", "HVG",
    "HWP", "HCT", "HDT", "HDJ", "HET", "HGR", "HMQ", "HMS", "HVN", "HA",  "HF",  "HPD",  "BAF", "BAM",
    "BF",  "BI",  "BJ",  "BBAD", "BFD", "BFAG", "BPS", "BST", "BWC"};
const char* const SECOND_GROUP[] = {
    "EYE",  "OSA",  "RSB",  "RSC",  "RSHD", "RSP",   "RSSV", "RSV",   "RSWP", "RSCT", "RSDT", "RSDJ", "RSET",
    "RSGR", "RSMQ", "RSMU", "RSRV", "RSA",  "RSF",   "RSPD", "RSAF",  "RSAM", "RSFL", "RSI",  "RSJ",  "RSBAD",
    "RSFD", "RSFAG", "RSPS", "RSST", "RSWC", "SEARCH", "LS",  "FOR",   "WEB",  "TFS",  "UH",   "MIN",  "TIT"};
constexpr std::size_t SENT_CODES = std::size(FIRST_GROUP) + std::size(SECOND_GROUP);

std::vector<CString> SentColumns()
{
    std::vector<CString> columns;
    for (const char* name : UsageCounterNames()) {
        if (CString(name) == "Title")
            break;
        columns.emplace_back(name);
    }
    columns.emplace_back("MinutesUsed");
    columns.emplace_back("Title");
    return columns;
}


// The reply is never read; a request without a reply object tells the
// later steps to stay off the network.
void Announce(frmSplash& splash, const CString& path)
{
    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(ProductSiteAddress() + path);
    if (!file)
        splash.m_OnlineUpdate = false;
}

} // namespace

void ReportInstallAndStats(frmSplash& splash)
{
    if (splash.m_TitleScreenEntered == FIRST_RUN)
        Announce(splash, "/Installed.php");

    const CString name = net::PercentEncode(CSettingsTable::LastValue("UniqueName"));
    const std::vector<CString> columns = SentColumns();
    std::vector<CUsageCounterRow> rows;
    ReadUsageCounterRows(rows);
    try {
        for (const CUsageCounterRow& row : rows) {
            CString query = "/DBUpdateStats.php?Stats=";
            for (std::size_t i = 0; i < SENT_CODES; ++i) {
                const char* code = i < std::size(FIRST_GROUP) ? FIRST_GROUP[i] : SECOND_GROUP[i - std::size(FIRST_GROUP)];
                query += CString::Formatted("%s%iE", code, i < columns.size() ? row.Value(columns[i]) : 0);
            }
            Announce(splash, query + "UQ" + name + "ENDHERE");
        }
    } catch (...) {
        // A failed request ends the loop.
    }
}
