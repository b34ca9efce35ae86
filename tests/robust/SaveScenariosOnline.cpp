// The online updates' saves under the crash tests: the pieces of the
// geography and advert downloads over rows stored and new ones, feature
// adverts stored, stored again and withdrawn, and the download dates in the
// accounts database, the supplier search's location, and the installation's
// name in the plan, first or over the one stored.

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

// The three kinds of place of the geography download, each of its own
// table, with the word of the names change n gives them.
struct CPlaceKind {
    const char* m_Kind;
    const char* m_Table;
    const char* m_Word;
};
const CPlaceKind kPlaceKinds[] = {
    {"Country", "Countries", "Land"},
    {"InnerCountry", "InnerCountries", "Inner"},
    {"CountyState", "CountyStates", "Shire"},
};

// A piece of the geography download: a place of each kind for each id,
// named "Kill <prefix><word> n".
std::vector<CString> Geography(int n, const std::vector<int>& ids, const std::string& prefix)
{
    std::vector<CString> piece;
    for (int id : ids) {
        const std::string key = std::to_string(id);
        auto name = [&](const char* word) { return KillName(n, prefix + word); };
        piece.push_back(Record({"Country", key, name("Land"), "Inner", "County", "Y", "2030", "1", "2"}));
        piece.push_back(Record({"InnerCountry", key, key, name("Inner"), "Y", "2030", "1", "2"}));
        piece.push_back(Record({"CountyState", key, key, key, name("Shire"), "Y", "2030", "1", "2"}));
    }
    return piece;
}

std::vector<CString> FeatureAd(int n, const std::string& form)
{
    return Fields({std::to_string(IdOf(n)), "x", KillName(n, form), "banner", "Y", "http://x", "UK", "3"});
}

std::vector<CString> RegionalAd(int n, const std::string& form)
{
    return Fields({std::to_string(IdOf(n, 1)), "7", "UK", KillName(n, form), "banner", "Y", "http://x",
                   "ads@example.com"});
}

std::string AdsOfLink(CDbConnection& plan, int link, long long expected)
{
    return AccountsCount(plan, "SELECT count(*) AS n FROM FeatureFormAds WHERE LinkID=?", {link}, expected);
}

// The one advert of the link, with its form.
std::string FeatureAdIs(CDbConnection& plan, int link, const std::string& form)
{
    return AccountsCount(plan, "SELECT count(*) AS n FROM FeatureFormAds WHERE LinkID=? AND FeatureForm=?",
                         {link, form}, 1) +
           AdsOfLink(plan, link, 1);
}

CSaveScenarios::Add added(
    {
        {"store a piece of the geography download, over the places stored and new ones",
         {"CDownloadStore::StoreGeography"},
         [](int n) {
             // The piece renames the places a piece before stored and adds
             // new ones, of each of the three kinds.
             return CDownloadStore::StoreGeography(Geography(n, {IdOf(n)}, "Old ")) &&
                    CallRoutine(
                        [&] { return CDownloadStore::StoreGeography(Geography(n, {IdOf(n), IdOf(n, 1)}, "")); });
         },
         [](CDbConnection& plan, int n) {
             CAccountsBeside beside(plan);
             std::string faults;
             for (const CPlaceKind& kind : kPlaceKinds)
                 faults += ExpectCount(beside.m_Accounts,
                                       std::string("SELECT count(*) AS n FROM ") + kind.m_Table +
                                           " WHERE ID IN (?, ?) AND Name=?",
                                       {IdOf(n), IdOf(n, 1), KillName(n, kind.m_Word)}, 2);
             return faults;
         }},
        {"store a piece of the advert download, over an advert stored and a new one",
         {"CDownloadStore::StoreSupplierAds"},
         [](int n) {
             return CDownloadStore::StoreSupplierAds({Advert(IdOf(n), 1, KillName(n, "Draft"))}) && CallRoutine([&] {
                        return CDownloadStore::StoreSupplierAds(
                            {Advert(IdOf(n), 1, KillName(n, "Company")), Advert(IdOf(n), 2, KillName(n, "Company"))});
                    });
         },
         [](CDbConnection& plan, int n) {
             return AccountsCount(plan,
                                  "SELECT count(*) AS n FROM FernleafAds WHERE AccountNumber=? AND CompanyDisplayName=?",
                                  {IdOf(n), KillName(n, "Company")}, 2) +
                    AccountsCount(plan, "SELECT count(*) AS n FROM FernleafAds WHERE AccountNumber=?", {IdOf(n)}, 2);
         }},
        {"store a feature advert",
         {"CDownloadStore::StoreFeatureAd"},
         [](int n) { return CallRoutine([&] { return CDownloadStore::StoreFeatureAd(FeatureAd(n, "Form")); }); },
         [](CDbConnection& plan, int n) { return FeatureAdIs(plan, IdOf(n), KillName(n, "Form")); }},
        {"store a feature advert over the one stored",
         {"CDownloadStore::StoreFeatureAd"},
         [](int n) {
             return CDownloadStore::StoreFeatureAd(FeatureAd(n, "Old Form")) &&
                    CallRoutine([&] { return CDownloadStore::StoreFeatureAd(FeatureAd(n, "New Form")); });
         },
         [](CDbConnection& plan, int n) { return FeatureAdIs(plan, IdOf(n), KillName(n, "New Form")); }},
        {"withdraw a feature advert",
         {"CDownloadStore::StoreFeatureAd"},
         [](int n) {
             return CDownloadStore::StoreFeatureAd(FeatureAd(n, "Withdrawn Form")) && CallRoutine([&] {
                        return CDownloadStore::StoreFeatureAd(Fields({std::to_string(IdOf(n)), "DELETE"}));
                    });
         },
         [](CDbConnection& plan, int n) { return AdsOfLink(plan, IdOf(n), 0); }},
        {"store a regional feature advert",
         {"CDownloadStore::StoreRegionalFeatureAd"},
         [](int n) {
             return CallRoutine([&] { return CDownloadStore::StoreRegionalFeatureAd(RegionalAd(n, "Regional")); });
         },
         [](CDbConnection& plan, int n) { return FeatureAdIs(plan, IdOf(n, 1), KillName(n, "Regional")); }},
        {"store a regional feature advert over the one stored",
         {"CDownloadStore::StoreRegionalFeatureAd"},
         [](int n) {
             return CDownloadStore::StoreRegionalFeatureAd(RegionalAd(n, "Old Regional")) &&
                    CallRoutine([&] { return CDownloadStore::StoreRegionalFeatureAd(RegionalAd(n, "New Regional")); });
         },
         [](CDbConnection& plan, int n) { return FeatureAdIs(plan, IdOf(n, 1), KillName(n, "New Regional")); }},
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
        {"store the installation's name over the one stored",
         {"CInstallationNameStore::Store"},
         [](int n) {
             return CInstallationNameStore::Store(KillName(n, "Draft Installation")) &&
                    CallRoutine([&] { return CInstallationNameStore::Store(KillName(n, "Installation")); });
         },
         [](CDbConnection& plan, int n) {
             return LatestIsAtLeast(plan, "SELECT Value1 AS v FROM Settings WHERE Name='UniqueName'", n) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name='UniqueName' AND Value1=?",
                                {KillName(n, "Draft Installation")}, 0);
         }},
    },
    {
        // A piece of the geography download is there whole or not at all:
        // a place of one kind under a piece's new name has the places of
        // the other kinds of its id under theirs.
        [](CDbConnection& plan) {
            CAccountsBeside beside(plan);
            long long halves = 0;
            for (const CPlaceKind& kind : kPlaceKinds)
                for (const CPlaceKind& other : kPlaceKinds)
                    if (&kind != &other)
                        halves += CountOf(beside.m_Accounts,
                                          std::string("SELECT count(*) AS n FROM ") + kind.m_Table +
                                              " p WHERE p.Name LIKE 'Kill " + kind.m_Word +
                                              " %' AND NOT EXISTS (SELECT 1 FROM " + other.m_Table +
                                              " WHERE ID=p.ID AND Name = 'Kill " + other.m_Word +
                                              " ' || substr(p.Name, length('Kill " + kind.m_Word + " ') + 1))");
            return Faults(halves, "pieces of the geography download by halves");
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
