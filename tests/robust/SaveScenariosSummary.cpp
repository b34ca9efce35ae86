// The summary's saves under the crash tests: the bride's and groom's names,
// a setting's value or date, the summary's help shown once, and the
// supplier directory's default country.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/summary/CBrideAndGroom.h"
#include "plan/summary/CPlanSettings.h"

#include "data/DatabaseRoutines.h"

#include <filesystem>

namespace {

// A Settings row of change n's own for a value or date to be stored in; its
// name, empty when it could not be written.
std::string OwnSetting(int n, const std::string& word)
{
    const std::string name = KillName(n, word);
    return ExecuteSql(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', ?, '')", {name})
               ? name
               : std::string();
}

const char* const kBride = "SELECT WeddingPartyGuestTitle AS v FROM WeddingPartyBrideGuests WHERE CategoryID=1";
const char* const kGroom = "SELECT WeddingPartyGuestTitle AS v FROM WeddingPartyGroomGuests WHERE CategoryID=1";

constexpr const char* kDirectoryCountry = "directory country";

CSaveScenarios::Add added(
    {
        {"store the bride's and groom's names",
         {"CBrideAndGroom::Store"},
         [](int n) { return CallRoutine([&] { return CBrideAndGroom::Store(KillName(n, "Bride"), KillName(n, "Groom")); }); },
         [](CDbConnection& plan, int n) { return LatestIsAtLeast(plan, kBride, n) + LatestIsAtLeast(plan, kGroom, n); }},
        {"store a setting's value",
         {"CPlanSettings::StoreValue"},
         [](int n) {
             const std::string name = OwnSetting(n, "Value");
             return !name.empty() &&
                    CallRoutine([&] { return CPlanSettings::StoreValue(name.c_str(), KillName(n, "Stored")); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name=? AND Value1=?",
                                {KillName(n, "Value"), KillName(n, "Stored")}, 1);
         }},
        {"store a setting's date",
         {"CPlanSettings::StoreDate"},
         [](int n) {
             const std::string name = OwnSetting(n, "Date");
             return !name.empty() &&
                    CallRoutine([&] { return CPlanSettings::StoreDate(name.c_str(), CDate{1 + n % 28, 6, 2030}); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Settings WHERE Name=? AND Value1=? AND Value2='6' AND "
                                "Value3='2030'",
                                {KillName(n, "Date"), std::to_string(1 + n % 28)}, 1);
         }},
        {"note the summary's help shown",
         {"CPlanSettings::MarkSummaryHelpShown"},
         [](int n) {
             return MarkWiped("summary help", n) &&
                    ExecuteSql(g_MainConnection,
                               "UPDATE Help SET ShowHelp='1' WHERE FormName='Summary' AND HelpName='SummaryHelp'") &&
                    CallRoutine([] { return CPlanSettings::MarkSummaryHelpShown(); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessWiped(plan, "summary help", n,
                                ExpectCount(plan, "SELECT count(*) AS n FROM Help WHERE FormName='Summary' AND "
                                                  "HelpName='SummaryHelp' AND ShowHelp='2'",
                                            {}, 1));
         }},
        {"choose the directory's default country",
         {"CPlanSettings::StoreDirectoryCountry"},
         [](int n) {
             return MarkWiped(kDirectoryCountry, n) &&
                    CallRoutine([&] { return CPlanSettings::StoreDirectoryCountry(1 + n % 5); });
         },
         [](CDbConnection& plan, int n) {
             CDbConnection accounts;
             accounts.Open((std::filesystem::path(plan.Path()).parent_path() / "Accounts.mdb").string());
             return UnlessWiped(plan, kDirectoryCountry, n,
                                ExpectCount(accounts, "SELECT count(*) AS n FROM Settings WHERE DefaultCountrySelection=?",
                                            {1 + n % 5}, 1));
         }},
    },
    {
        // The bride's and groom's names are of one save.
        [](CDbConnection& plan) -> std::string {
            CDbRecordset bride;
            bride.Open(plan, kBride);
            CDbRecordset groom;
            groom.Open(plan, kGroom);
            if (bride.IsEOF() || groom.IsEOF())
                return "";
            const int brideOf = ChangeNumberIn(bride.GetField("v").AsText());
            const int groomOf = ChangeNumberIn(groom.GetField("v").AsText());
            return brideOf == groomOf ? ""
                                      : "the bride's name of change " + std::to_string(brideOf) + ", the groom's of " +
                                            std::to_string(groomOf) + "; ";
        },
    });

} // namespace
