// The welcome's saves under the kill loop: the first-run details, and the
// country chooser's country with the supplier directory's default, which
// lives in the accounts database beside the plan. Both write rows that
// every later change of theirs writes again, so a change's check asks for
// its own number or a later one.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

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

CSaveScenarios::Add added(
    {
        {"store the welcome's details",
         [](int n) {
             const std::string text = KillName(n, "Welcome");
             return CWelcomeDetails::Store(text, "Bride", text, text);
         },
         [](CDbConnection& plan, int n) {
             return AtLeast(ChangeIn(SettingOf(plan, "Name"), "Welcome"), n, "the user's name") +
                    AtLeast(ChangeIn(SettingOf(plan, "Bride"), "Welcome"), n, "the bride's name");
         }},
        {"choose the wedding's country",
         [](int n) {
             // The child opens the plan alone; the chooser's change needs the accounts too.
             if (!g_AccountsConnection.IsOpen())
                 g_AccountsConnection.Open(AccountsBeside(g_MainConnection.Path()));
             // Any positive selection is stored as given: the change's number tells it apart.
             return CWelcomeDetails::StoreCountry(KillName(n, "Country"), n + 1);
         },
         [](CDbConnection& plan, int n) {
             const std::string country = SettingOf(plan, "Country");
             return AtLeast(std::max(ChangeIn(country, "Country"), ChangeIn(country, "Welcome")), n, "the country") +
                    AtLeast(DirectorySelection(plan) - 1, n, "the directory's default");
         }},
    },
    {
        // The details are stored together.
        [](CDbConnection& plan) -> std::string {
            const std::string name = SettingOf(plan, "Name");
            if (ChangeIn(name, "Welcome") < 0)
                return "";
            const std::string together = SettingOf(plan, "Currency") + "|" + SettingOf(plan, "Bride") + "|" +
                                         SettingOf(plan, "TitleScreenEntered");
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
            const bool together = byChooser >= 0   ? chosen == byChooser
                                  : byDetails >= 0 ? chosen < byDetails
                                                   : chosen == -1;
            if (together)
                return "";
            return "country " + country + " with the directory's default of change " + std::to_string(chosen) + "; ";
        },
    });

} // namespace
