// The online updates' saves under the crash tests: the pieces of the
// geography and advert downloads, feature adverts and the download dates
// stored in the accounts database, the supplier search's location, and the
// installation's name in the plan.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/online/CDownloadStore.h"
#include "plan/online/CInstallationNameStore.h"
#include "plan/suppliers/CSupplierSearchChoices.h"

#include "platform/db/CDbRecordset.h"

#include <filesystem>

namespace {

// The accounts database beside the plan.
struct CAccountsBeside {
    explicit CAccountsBeside(CDbConnection& plan)
    {
        m_Accounts.Open((std::filesystem::path(plan.Path()).parent_path() / "Accounts.mdb").string());
    }
    CDbConnection m_Accounts;
};

std::string AccountsCount(CDbConnection& plan, const std::string& sql, const CDbParams& params, long long expected)
{
    CAccountsBeside beside(plan);
    return ExpectCount(beside.m_Accounts, sql, params, expected);
}

// Ids of the change's own rows, past any the shipped database holds.
int IdOf(int n, int k = 0)
{
    return 1000000 + 2 * n + k;
}

CString Record(const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + "#~";
    return CString(text);
}

std::vector<CString> Fields(const std::vector<std::string>& fields)
{
    return std::vector<CString>(fields.begin(), fields.end());
}

// A supplier advert record: its account and advert number, then the 44
// fields of its columns, the company's name first.
CString Advert(int account, int advert, const std::string& company)
{
    std::vector<std::string> fields = {std::to_string(account), std::to_string(advert), company};
    while (fields.size() < 46)
        fields.push_back(std::to_string(fields.size()));
    return Record(fields);
}

CSaveScenarios::Add added(
    {
        {"store a piece of the geography download",
         {"CDownloadStore::StoreGeography"},
         [](int n) {
             const std::string id = std::to_string(IdOf(n));
             return CallRoutine([&] {
                 return CDownloadStore::StoreGeography(
                     {Record({"Country", id, KillName(n, "Land"), "Inner", "County", "Y", "2030", "1", "2"}),
                      Record({"CountyState", id, id, "0", KillName(n, "Shire"), "Y", "2030", "1", "2"})});
             });
         },
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan,
                                  "SELECT (SELECT count(*) FROM Countries WHERE ID=?1 AND Name=?2) + (SELECT count(*) "
                                  "FROM CountyStates WHERE ID=?1 AND Name=?3) AS n",
                                  {IdOf(n), KillName(n, "Land"), KillName(n, "Shire")}, 2);
         }},
        {"store a piece of the advert download",
         {"CDownloadStore::StoreSupplierAds"},
         [](int n) {
             return CallRoutine([&] {
                 return CDownloadStore::StoreSupplierAds(
                     {Advert(IdOf(n), 1, KillName(n, "Company")), Advert(IdOf(n), 2, KillName(n, "Company"))});
             });
         },
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan,
                                  "SELECT count(*) AS n FROM FernleafAds WHERE AccountNumber=? AND CompanyDisplayName=?",
                                  {IdOf(n), KillName(n, "Company")}, 2);
         }},
        {"store a feature advert",
         {"CDownloadStore::StoreFeatureAd"},
         [](int n) {
             return CallRoutine([&] {
                 return CDownloadStore::StoreFeatureAd(Fields(
                     {std::to_string(IdOf(n)), "x", KillName(n, "Form"), "banner", "Y", "http://x", "UK", "3"}));
             });
         },
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan, "SELECT count(*) AS n FROM FeatureFormAds WHERE LinkID=? AND FeatureForm=?",
                                  {IdOf(n), KillName(n, "Form")}, 1);
         }},
        {"store a regional feature advert",
         {"CDownloadStore::StoreRegionalFeatureAd"},
         [](int n) {
             return CallRoutine([&] {
                 return CDownloadStore::StoreRegionalFeatureAd(Fields({std::to_string(IdOf(n, 1)), "7", "UK",
                                                                       KillName(n, "Regional"), "banner", "Y",
                                                                       "http://x", "ads@example.com"}));
             });
         },
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan, "SELECT count(*) AS n FROM FeatureFormAds WHERE LinkID=? AND FeatureForm=?",
                                  {IdOf(n, 1), KillName(n, "Regional")}, 1);
         }},
        {"store the download dates",
         {"CDownloadStore::StoreDownloadDates"},
         [](int n) { return CallRoutine([&] { return CDownloadStore::StoreDownloadDates(3000 + n, 1, 2, true, true); }); },
         // A later download may have stored a later year, never an earlier one.
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan,
                                  "SELECT count(*) AS n FROM Settings WHERE GeographyLastUpdatedYear>=?1 AND "
                                  "LastUpdatedYear>=?1",
                                  {3000 + n}, 1);
         }},
        {"remember the supplier search's location",
         {"CSupplierSearchChoices::RememberLocation"},
         // The country chooser writes the directory's default too: each
         // notes that it writes over the other's. A location's country is
         // below every chooser's, so the chooser's checks tell them apart.
         [](int n) {
             return MarkWiped("directory country", n) &&
                    CallRoutine([&] { return CSupplierSearchChoices::RememberLocation(-1 - n, n, n); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessWiped(plan, "directory country", n,
                                AccountsCount(plan,
                                              "SELECT count(*) AS n FROM Settings WHERE DefaultCountrySelection=?1 AND "
                                              "DefaultInnerCountrySelection=?2",
                                              {-1 - n, n}, 1));
         }},
        {"store the installation's name",
         {"CInstallationNameStore::Store"},
         [](int n) { return CallRoutine([&] { return CInstallationNameStore::Store(KillName(n, "Installation")); }); },
         [](CDbConnection& plan, int n) {
             return LatestIsAtLeast(plan, "SELECT Value1 AS v FROM Settings WHERE Name='UniqueName'", n);
         }},
    },
    {
        // A piece of the geography download is there whole or not at all.
        [](CDbConnection& plan) {
            CAccountsBeside beside(plan);
            return Faults(CountOf(beside.m_Accounts,
                                  "SELECT count(*) AS n FROM Countries c WHERE c.Name LIKE 'Kill Land %' AND NOT "
                                  "EXISTS (SELECT 1 FROM CountyStates WHERE ID=c.ID)") +
                              CountOf(beside.m_Accounts,
                                      "SELECT count(*) AS n FROM CountyStates s WHERE s.Name LIKE 'Kill Shire %' AND "
                                      "NOT EXISTS (SELECT 1 FROM Countries WHERE ID=s.ID)"),
                          "pieces of the geography download by halves");
        },
        [](CDbConnection& plan) {
            CAccountsBeside beside(plan);
            return Faults(CountOf(beside.m_Accounts,
                                  "SELECT count(*) AS n FROM (SELECT AccountNumber FROM FernleafAds WHERE "
                                  "CompanyDisplayName LIKE 'Kill Company %' GROUP BY AccountNumber HAVING count(*) <> 2)"),
                          "pieces of the advert download by halves");
        },
    });

} // namespace
