// The summary's and the welcome's saves under the crash tests: the
// first-run details, the country chooser's country with the supplier
// directory's default (which lives in the accounts database beside the
// plan), the bride's and groom's names (first or over those stored), a
// setting's value or date, and the summary's help shown once. The details,
// the country and the names are rows that every later change of theirs
// writes again, so a change's check asks for its own number or a later one.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/summary/CBrideAndGroom.h"
#include "plan/summary/CPlanSettings.h"
#include "plan/summary/CWelcomeDetails.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string AccountsBeside(const std::string& plan)
{
    return (std::filesystem::path(plan).parent_path() / "Accounts.mdb").string();
}

std::string SettingOf(CDbConnection& plan, const char* name)
{
    CDbRecordset row;
    row.Open(plan, "SELECT Value1 FROM Settings WHERE Name=?", {name});
    return row.IsEOF() ? "" : row.GetField("Value1").AsText();
}

// The number of the change that wrote text "Kill <word> n"; -1 for any other text.
long long ChangeIn(const std::string& text, const std::string& word)
{
    const std::string prefix = "Kill " + word + " ";
    return text.rfind(prefix, 0) == 0 ? std::stoll(text.substr(prefix.size())) : -1;
}

// The directory's default country as the accounts database beside the plan holds it.
long long DirectorySelection(CDbConnection& plan)
{
    plan.Execute("ATTACH DATABASE ? AS Accounts", {AccountsBeside(plan.Path())});
    long long selection = CountOf(plan, "SELECT DefaultCountrySelection AS n FROM Accounts.Settings");
    plan.Execute("DETACH DATABASE Accounts");
    return selection;
}

std::string AtLeast(long long stored, int n, const std::string& what)
{
    return stored >= n ? "" : what + " holds change " + std::to_string(stored) + ", not " + std::to_string(n) + "; ";
}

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

// The directory's default is written by the supplier search's location
// too: each notes that it writes over the other's.
constexpr const char* kDirectoryCountry = "directory country";

CSaveScenarios::Add added(
    {
        {"store the welcome's details",
         {"CWelcomeDetails::Store"},
         [](int n) {
             const std::string text = KillName(n, "Welcome");
             return CallRoutine([&] { return CWelcomeDetails::Store(text, "Bride", text, text); });
         },
         [](CDbConnection& plan, int n) {
             return AtLeast(ChangeIn(SettingOf(plan, "Name"), "Welcome"), n, "the user's name") +
                    AtLeast(ChangeIn(SettingOf(plan, "Bride"), "Welcome"), n, "the bride's name");
         }},
        {"choose the wedding's country",
         {"CWelcomeDetails::StoreCountry"},
         [](int n) {
             // Any positive selection is stored as given: the change's number tells it apart.
             return MarkWiped(kDirectoryCountry, n) &&
                    CallRoutine([&] { return CWelcomeDetails::StoreCountry(KillName(n, "Country"), n + 1); });
         },
         [](CDbConnection& plan, int n) {
             const std::string country = SettingOf(plan, "Country");
             return AtLeast(std::max(ChangeIn(country, "Country"), ChangeIn(country, "Welcome")), n, "the country") +
                    UnlessWiped(plan, kDirectoryCountry, n,
                                AtLeast(DirectorySelection(plan) - 1, n, "the directory's default"));
         }},
        {"store the bride's and groom's names",
         {"CBrideAndGroom::Store"},
         [](int n) { return CallRoutine([&] { return CBrideAndGroom::Store(KillName(n, "Bride"), KillName(n, "Groom")); }); },
         [](CDbConnection& plan, int n) { return LatestIsAtLeast(plan, kBride, n) + LatestIsAtLeast(plan, kGroom, n); }},
        {"store the bride's and groom's names over those stored",
         {"CBrideAndGroom::Store"},
         [](int n) {
             return CBrideAndGroom::Store(KillName(n, "Draft Bride"), KillName(n, "Draft Groom")) &&
                    CallRoutine([&] { return CBrideAndGroom::Store(KillName(n, "Bride"), KillName(n, "Groom")); });
         },
         [](CDbConnection& plan, int n) {
             return LatestIsAtLeast(plan, kBride, n) + LatestIsAtLeast(plan, kGroom, n) +
                    ExpectCount(plan,
                                "SELECT (SELECT count(*) FROM WeddingPartyBrideGuests WHERE CategoryID=1 AND "
                                "WeddingPartyGuestTitle=?1) + (SELECT count(*) FROM WeddingPartyGroomGuests WHERE "
                                "CategoryID=1 AND WeddingPartyGuestTitle=?2) AS n",
                                {KillName(n, "Draft Bride"), KillName(n, "Draft Groom")}, 0);
         }},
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
    },
    {
        // The details are stored together.
        [](CDbConnection& plan) -> std::string {
            const std::string name = SettingOf(plan, "Name");
            const long long welcome = ChangeIn(name, "Welcome");
            if (welcome < 0)
                return "";
            // A later change may have set the title screen's mark back.
            const std::string entered =
                WipedBy(plan, "TitleScreenEntered") > welcome ? "1" : SettingOf(plan, "TitleScreenEntered");
            const std::string together = SettingOf(plan, "Currency") + "|" + SettingOf(plan, "Bride") + "|" + entered;
            if (together == name + "|" + name + "|1")
                return "";
            return "welcome details by halves: " + name + "|" + together + "; ";
        },
        // The chooser's country and the directory's default are there
        // together: the default is the country's own change when the
        // chooser wrote the country last, one before the details' change
        // when they did, and the shipped one before any chooser's change.
        [](CDbConnection& plan) -> std::string {
            const std::string country = SettingOf(plan, "Country");
            const long long chosen = DirectorySelection(plan) - 1;
            const long long byChooser = ChangeIn(country, "Country");
            const long long byDetails = ChangeIn(country, "Welcome");
            // A later change that writes the default (or began to) leaves nothing to hold together.
            if (WipedBy(plan, kDirectoryCountry) > std::max(byChooser, byDetails))
                return "";
            const bool together = byChooser >= 0   ? chosen == byChooser
                                  : byDetails >= 0 ? chosen < byDetails
                                                   : chosen == -1;
            if (together)
                return "";
            return "country " + country + " with the directory's default of change " + std::to_string(chosen) + "; ";
        },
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
