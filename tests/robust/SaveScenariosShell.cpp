// The data layer's own writes that the shell and the companion make, under
// the crash tests: the start-up settings and reminder repair, the usage
// counters, the crash log, the once-a-day date, birthdays rolled forward,
// the reminder switches, the tutorial stages, the schema upgrade and the
// restore of a back up.

#include "CPlanDigest.h"
#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "data/BirthdayRollOver.h"
#include "data/CDateUtil.h"
#include "data/CPlanBackup.h"
#include "data/CSettingsSwitches.h"
#include "data/CStartupSettings.h"
#include "data/CrashLog.h"
#include "data/DatabaseRoutines.h"
#include "data/OnceADay.h"
#include "data/SchemaUpgrade.h"
#include "data/UsageCounters.h"
#include "framework/CHelpStages.h"
#include "framework/CNotice.h"
#include "platform/db/CDbRecordset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A counter's value before change n counts one more: each change starts
// above every earlier one's.
int CountBefore(int n)
{
    return 1000 * (n + 1);
}

std::string CountAtLeast(CDbConnection& plan, const char* column, int n)
{
    return ExpectCount(plan, std::string("SELECT count(*) AS n FROM Hits WHERE ID=1 AND ") + column + " >= ?",
                       {CountBefore(n) + 1}, 1);
}

bool SetCount(const char* column, int n)
{
    return ExecuteSql(g_MainConnection, std::string("UPDATE Hits SET ") + column + "=? WHERE ID=1", {CountBefore(n)});
}

// A row of the check list of change n's own (not acknowledged).
bool AddItem(const std::string& name, const char* columns, const char* values)
{
    return ExecuteSql(g_MainConnection,
                      std::string("INSERT INTO CheckListItems (ItemName, ") + columns + ") VALUES (?, " + values + ")",
                      {name});
}

std::string Suffix(int n)
{
    return " " + KillName(n, "Day");
}

// The once-a-day rows of change n hold today.
std::string HoldsToday(CDbConnection& plan, int n)
{
    const CDate today = CDateUtil::TodayUtc();
    return ExpectCount(plan,
                       "SELECT (SELECT count(*) FROM Settings WHERE Name='LastLocalUpdateYear' || ?1 AND Value1=?2) + "
                       "(SELECT count(*) FROM Settings WHERE Name='LastLocalUpdateMonth' || ?1 AND Value1=?3) + "
                       "(SELECT count(*) FROM Settings WHERE Name='LastLocalUpdateDay' || ?1 AND Value1=?4) AS n",
                       {Suffix(n), std::to_string(today.year), std::to_string(today.month), std::to_string(today.day)},
                       3);
}

constexpr const char* kSwitches = "reminder switches";

std::string Switches(CDbConnection& plan, int n, const char* value)
{
    return UnlessWiped(plan, kSwitches, n,
                       ExpectCount(plan,
                                   "SELECT count(*) AS n FROM Settings WHERE Type='GENERAL' AND Name IN ('Reminders', "
                                   "'Birthdays') AND Value1=?",
                                   {value}, 2));
}

bool DropSwitches(int n)
{
    return MarkWiped(kSwitches, n) &&
           ExecuteSql(g_MainConnection,
                      "DELETE FROM Settings WHERE Type='GENERAL' AND Name IN ('Reminders', 'Birthdays')");
}

// A tutorial row of change n's own.
bool AddHelpRow(int n)
{
    return ExecuteSql(g_MainConnection,
                      "INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES (?, 'HelpStage', '0')", {KillName(n)});
}

std::string HelpStage(CDbConnection& plan, int n, int stage)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM Help WHERE FormName=? AND ShowHelp=?",
                       {KillName(n), std::to_string(stage)}, 1);
}

// A row of the test's own in the database's Settings.
bool AddNote(const std::string& name, const std::string& value, CDbConnection& database = g_MainConnection)
{
    return ExecuteSql(database, "INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', ?, ?)", {name, value});
}

// A table change n makes first, with a row an older version left without
// values, and the definitions that fill them, give the table a third column
// and add a second table. The new column and table have no default, so
// that each statement of the upgrade has something of the scenario's to
// change: a fill after a column added with its default finds no NULL.
std::string KillTable(int n)
{
    return "KillTable" + std::to_string(n);
}

std::string KillExtra(int n)
{
    return "KillExtra" + std::to_string(n);
}

std::string Definitions(int n)
{
    return "|TABLE| " + KillTable(n) + "|\n|FIELD| ID| 0| 0| 1| 0| INTEGER| 0|\n" +
           "|FIELD| Name| 0| 0| 1| \"\"| TEXT| 255|\n|FIELD| Added| 0| 0| 0| \"\"| TEXT| 255||~#\n|TABLE| " +
           KillExtra(n) + "|\n|FIELD| Note| 0| 0| 0| \"\"| TEXT| 255||~#*";
}

bool AddUnfilledRow(int n, CDbConnection& database)
{
    return ExecuteSql(database, "INSERT INTO " + KillTable(n) + " (ID, Name) VALUES (NULL, NULL)");
}

bool PrepareTable(int n, CDbConnection& database = g_MainConnection)
{
    return ExecuteSql(database, "CREATE TABLE " + KillTable(n) + " (ID INTEGER, Name TEXT)") &&
           AddUnfilledRow(n, database);
}

// The upgrade makes the program's own indexes (IX_...) where they are
// missing: a change that upgrades first drops them from the database, notes
// the names in the plan, and notes that it takes away those of the changes
// before.
constexpr const char* kPlanIndexes = "plan indexes";
constexpr const char* kAccountsIndexes = "accounts indexes";

std::string IndexNote(const std::string& what, int n)
{
    return "Kill " + what + " " + std::to_string(n);
}

bool DropIndexes(CDbConnection& database, const std::string& what, int n)
{
    std::string names;
    try {
        CDbRecordset indexes;
        indexes.Open(database, "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IX\\_%' ESCAPE '\\'");
        for (; !indexes.IsEOF(); indexes.MoveNext())
            names += (names.empty() ? "" : " ") + indexes.GetField("name").AsText();
    } catch (const CDbError&) {
        return false;
    }
    if (!MarkWiped(what, n) || !AddNote(IndexNote(what, n), names))
        return false;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        if (!ExecuteSql(database, "DROP INDEX " + name))
            return false;
    return true;
}

// The indexes change n dropped are there again, unless a later change
// dropped them.
std::string IndexesMade(CDbConnection& plan, CDbConnection& database, const std::string& what, int n)
{
    CDbRecordset note;
    note.Open(plan, "SELECT Value1 FROM Settings WHERE Name=?", {IndexNote(what, n)});
    std::istringstream words(note.IsEOF() ? "" : note.GetField("Value1").AsText());
    std::string missing;
    for (std::string name; words >> name;)
        missing += ExpectCount(database, "SELECT count(*) AS n FROM sqlite_master WHERE type='index' AND name=?",
                               {name}, 1);
    return UnlessWiped(plan, what, n, note.IsEOF() ? what + " were never noted; " : missing);
}

// The table has its new column and the new table is there, and no row is
// left without its values.
std::string Upgraded(CDbConnection& database, int n)
{
    return (database.ColumnExists(KillTable(n), "Added") ? "" : KillTable(n) + " lacks its new column; ") +
           (database.TableExists(KillExtra(n)) ? "" : KillExtra(n) + " is missing; ") +
           ExpectCount(database, "SELECT count(*) AS n FROM " + KillTable(n) + " WHERE ID IS NULL OR Name IS NULL", {},
                       0);
}

std::string PlanUpgraded(CDbConnection& plan, int n)
{
    return Upgraded(plan, n) + IndexesMade(plan, plan, kPlanIndexes, n);
}

// What the upgrade of change n finds: its table with a row to fill, and the
// plan without its indexes.
bool PrepareUpgrade(int n)
{
    return PrepareTable(n) && DropIndexes(g_MainConnection, kPlanIndexes, n);
}

// The installed definition file that the start-up upgrade reads, written
// with change n's own definitions: the upgrade's statements are those of
// its own tables, not a check of every shipped column.
bool InstallDefinitions(const char* file, int n)
{
    const std::filesystem::path path = std::filesystem::path(GetInstallPath().ToUtf8()) / "Database" / file;
    std::ofstream(path, std::ios::trunc) << Definitions(n);
    return std::filesystem::file_size(path) > 0;
}

CDbConnection& AccountsBeside(CDbConnection& plan, CDbConnection& accounts)
{
    accounts.Open((std::filesystem::path(plan.Path()).parent_path() / "Accounts.mdb").string());
    return accounts;
}

std::string AccountsUpgraded(CDbConnection& plan, int n)
{
    CDbConnection accounts;
    AccountsBeside(plan, accounts);
    return Upgraded(accounts, n) + IndexesMade(plan, accounts, kAccountsIndexes, n);
}

// Tables whose new column came without the new table, or the other way.
std::string DefinitionHalves(CDbConnection& database)
{
    return Faults(CountOf(database, "SELECT count(*) AS n FROM sqlite_master t WHERE t.type='table' AND t.name LIKE "
                                    "'KillTable%' AND EXISTS (SELECT 1 FROM pragma_table_info(t.name) WHERE "
                                    "name='Added') <> EXISTS (SELECT 1 FROM sqlite_master WHERE name = "
                                    "'KillExtra' || substr(t.name, 10))"),
                  "definitions applied by halves");
}

// The files in the database folder whose names begin with stem.
std::vector<std::filesystem::path> FilesNamed(const std::string& folder, const std::string& stem)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(stem, 0) == 0)
            files.push_back(entry.path());
    return files;
}

// The copies of the plan restores kept; a restore's set-up takes earlier
// ones away, so that the one its routine keeps is the only one.
std::vector<std::filesystem::path> KeptCopies()
{
    return FilesNamed(CPlanBackup::DatabaseFolder().ToUtf8(), "Corvelle before restore");
}

std::string KeptCopy()
{
    const std::vector<std::filesystem::path> kept = KeptCopies();
    return kept.size() == 1 ? kept.front().string() : "";
}

std::string BackUpOf(const std::string& plan, int n)
{
    return (std::filesystem::path(plan).parent_path() / ("Kill back up " + std::to_string(n) + ".mdb")).string();
}

// Change n restores a back up of the plan as it stands with a row of its
// own ("Kill Restored n"); a row the plan gains after the back up ("Kill
// Replaced n") goes with the restore. An older back up lacks what change n's
// definitions add, which the restore brings; a current one has it.
bool PrepareRestore(int n, bool older)
{
    const std::string plan = g_MainConnection.Path();
    std::error_code ec;
    for (const std::filesystem::path& file : KeptCopies())
        std::filesystem::remove(file, ec);
    for (const std::filesystem::path& file : FilesNamed(std::filesystem::path(plan).parent_path(), "Kill back up "))
        std::filesystem::remove(file, ec);
    // The back up, current or older, holds a row left without values and
    // lacks the indexes, for the restore's upgrade to fill and make.
    if (!InstallDefinitions(kMainDefinitionFile, n) || !PrepareTable(n) ||
        (!older && !(ApplySchemaText(Definitions(n), kMainDatabaseTag) && AddUnfilledRow(n, g_MainConnection))) ||
        !DropIndexes(g_MainConnection, kPlanIndexes, n))
        return false;
    try {
        g_MainConnection.BackupTo(BackUpOf(plan, n));
        CDbConnection backUp;
        backUp.Open(BackUpOf(plan, n));
        if (!AddNote(KillName(n, "Restored"), "", backUp))
            return false;
    } catch (const CDbError&) {
        return false;
    }
    return AddNote(KillName(n, "Replaced"), "");
}

bool RestoreBackUp(int n, bool older)
{
    return PrepareRestore(n, older) && CallRoutine([&] {
               return CPlanBackup().Restore(CString(BackUpOf(g_MainConnection.Path(), n))) ==
                      CPlanBackup::RestoreResult::Restored;
           });
}

std::string Restored(CDbConnection& plan, int n)
{
    return ExpectCount(plan,
                       "SELECT 10 * (SELECT count(*) FROM Settings WHERE Name=?) + "
                       "(SELECT count(*) FROM Settings WHERE Name=?) AS n",
                       {KillName(n, "Restored"), KillName(n, "Replaced")}, 10) +
           PlanUpgraded(plan, n);
}

// Just after the restore the plan is the back up, with only what the
// upgrade changes.
std::string IsTheBackUp(CDbConnection& plan, int n, const std::string& added)
{
    CDbConnection backUp;
    backUp.Open(BackUpOf(plan.Path(), n));
    const std::string differing = CPlanDigest::Of(plan).TablesDifferingFrom(CPlanDigest::Of(backUp));
    return differing == added ? "" : "the plan differs from the back up in " + differing + "; ";
}

CSaveScenarios::Add added(
    {
        {"repair the reminders never set",
         {"CStartupSettings::RepairUnsetReminders"},
         [](int n) {
             return AddItem(KillName(n, "Unset"), "Reminder1", "9999") &&
                    CallRoutine([] { return CStartupSettings::RepairUnsetReminders(); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND Reminder1=0",
                                {KillName(n, "Unset")}, 1);
         }},
        {"note the title screen entered",
         {"CStartupSettings::MarkTitleScreenEntered"},
         [](int n) {
             return ResetSetting("TitleScreenEntered", "9999", n) &&
                    CallRoutine([] { return CStartupSettings::MarkTitleScreenEntered(); });
         },
         [](CDbConnection& plan, int n) { return SettingIs(plan, "TitleScreenEntered", "1", n); }},
        {"note the feedback asked",
         {"CStartupSettings::MarkFeedbackAsked"},
         [](int n) {
             return ResetSetting("Feedback", "9999", n) && CallRoutine([] { return CStartupSettings::MarkFeedbackAsked(); });
         },
         [](CDbConnection& plan, int n) { return SettingIs(plan, "Feedback", "1", n); }},
        {"keep the day the planning started",
         {"CStartupSettings::StorePlanStartDate"},
         [](int n) { return CallRoutine([&] { return CStartupSettings::StorePlanStartDate(1, 2, 3000 + n); }); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Settings WHERE Name='WeddingPlanStartDate' AND "
                                "CAST(Value3 AS INTEGER) >= ?",
                                {3000 + n}, 1);
         }},
        {"count a visit",
         {"RecordHit"},
         [](int n) {
             return SetCount("Splash", n) && CallRoutine([] { return RecordHit("Splash"); });
         },
         [](CDbConnection& plan, int n) { return CountAtLeast(plan, "Splash", n); }},
        {"count a minute of use",
         {"RecordMinuteUsed"},
         [](int n) {
             return SetCount("MinutesUsed", n) && CallRoutine([] { return RecordMinuteUsed(); });
         },
         [](CDbConnection& plan, int n) { return CountAtLeast(plan, "MinutesUsed", n); }},
        {"log a crash",
         {"WriteCrashLog"},
         [](int n) {
             return ExecuteSql(g_MainConnection,
                               "INSERT INTO CrashLog (CrashForm, NumCrashes, LastDescription, History1, History2) "
                               "VALUES (?, 0, 'before', '', '')",
                               {KillName(n)}) &&
                    CallRoutine([&] { return WriteCrashLog(KillName(n), KillName(n, "Crash")); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM CrashLog WHERE CrashForm=? AND NumCrashes=1 AND "
                                "LastDescription=? AND History1='before'",
                                {KillName(n), KillName(n, "Crash")}, 1);
         }},
        {"keep the first day a daily task ran",
         {"RecordDailyRun"},
         [](int n) {
             return CallRoutine([&] { return RecordDailyRun(g_MainConnection, Suffix(n)) == CDailyRun::Recorded; });
         },
         HoldsToday},
        {"keep a new day a daily task ran",
         {"RecordDailyRun"},
         [](int n) {
             try {
                 CDbTransaction transaction(g_MainConnection);
                 for (const char* part : {"Year", "Month", "Day"})
                     g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', ?, '2000')",
                                              {std::string("LastLocalUpdate") + part + Suffix(n)});
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             return CallRoutine([&] { return RecordDailyRun(g_MainConnection, Suffix(n)) == CDailyRun::Recorded; });
         },
         HoldsToday},
        {"roll past birthdays forward",
         {"RollBirthdaysForward"},
         [](int n) {
             for (int i = 0; i < 2; ++i)
                 if (!AddItem(KillName(n, "Roll"), "IsBirthday, DateDueDay, DateDueMonth, DateDueYear",
                              "'Yes', 3, 5, 2000"))
                     return false;
             return CallRoutine([] { return RollBirthdaysForward(g_MainConnection); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND DateDueYear>=?",
                                {KillName(n, "Roll"), CDateUtil::TodayUtc().year}, 2);
         }},
        {"make the reminder switches a plan lacks",
         {"CSettingsSwitches::CreateMissingRows"},
         [](int n) {
             return DropSwitches(n) &&
                    CallRoutine([] { return CSettingsSwitches::CreateMissingRows(g_MainConnection); });
         },
         [](CDbConnection& plan, int n) { return Switches(plan, n, "Yes"); }},
        {"save the reminder switches",
         {"CSettingsSwitches::Save"},
         [](int n) {
             CSettingsSwitches switches;
             switches.m_Reminders = switches.m_Birthdays = n % 2 == 0;
             return MarkWiped(kSwitches, n) && CallRoutine([&] { return switches.Save(); });
         },
         [](CDbConnection& plan, int n) { return Switches(plan, n, n % 2 == 0 ? "Yes" : "No"); }},
        {"store a tutorial stage",
         {"CHelpStages::Store"},
         [](int n) { return AddHelpRow(n) && CallRoutine([&] { return CHelpStages::Store(KillName(n), 3); }); },
         [](CDbConnection& plan, int n) { return HelpStage(plan, n, 3); }},
        {"decline a tutorial for good",
         {"CHelpStages::TakeTutorialChoice"},
         [](int n) {
             int stage = HELP_STAGE_OFFER;
             return AddHelpRow(n) && CallRoutine([&] {
                        return CHelpStages::TakeTutorialChoice(TUTORIAL_NEVER, KillName(n), stage) &&
                               stage == HELP_STAGE_NEVER;
                    });
         },
         [](CDbConnection& plan, int n) { return HelpStage(plan, n, HELP_STAGE_NEVER); }},
        {"show a tutorial stage",
         {"CHelpStages::Show"},
         [](int n) {
             SetNoticeHook([](const CNoticeRequest&) { return 0; });
             return AddHelpRow(n) && CallRoutine([&] {
                        return CHelpStages::Show("Kill help", 300, 200, 4, KillName(n), "Close", 0, 0);
                    });
         },
         [](CDbConnection& plan, int n) { return HelpStage(plan, n, 4); }},
        {"bring a plan up to new table definitions",
         {"ApplyTableDefinitions"},
         [](int n) {
             return PrepareUpgrade(n) && CallRoutine([&] { return ApplySchemaText(Definitions(n), kMainDatabaseTag); });
         },
         PlanUpgraded},
        {"bring a plan up to a definition file",
         {"ApplySchemaFileAt"},
         [](int n) {
             const std::string path =
                 (std::filesystem::path(g_MainConnection.Path()).parent_path() / ("Kill definitions " + std::to_string(n)))
                     .string();
             std::ofstream(path) << Definitions(n);
             return PrepareUpgrade(n) &&
                    CallRoutine([&] { return ApplySchemaFileAt(CString(path), kMainDatabaseTag); });
         },
         PlanUpgraded},
        {"upgrade the plan at start-up",
         {"UpgradeMainDatabase"},
         [](int n) {
             return InstallDefinitions(kMainDefinitionFile, n) && PrepareUpgrade(n) &&
                    CallRoutine([] { return UpgradeMainDatabase(); });
         },
         PlanUpgraded},
        {"upgrade the plan after a restore",
         {"ApplySchemaFile"},
         [](int n) {
             return InstallDefinitions(kMainDefinitionFile, n) && PrepareUpgrade(n) &&
                    CallRoutine([] { return ApplySchemaFile(); });
         },
         PlanUpgraded},
        {"upgrade the accounts database at start-up",
         {"UpgradeAccountsDatabase"},
         [](int n) {
             return InstallDefinitions(kAccountsDefinitionFile, n) && PrepareTable(n, g_AccountsConnection) &&
                    DropIndexes(g_AccountsConnection, kAccountsIndexes, n) &&
                    CallRoutine([] { return UpgradeAccountsDatabase(); });
         },
         AccountsUpgraded},
        {"restore a back up",
         {"CPlanBackup::Restore"},
         [](int n) { return RestoreBackUp(n, false); },
         Restored,
         {},
         [](CDbConnection& plan, int n) { return IsTheBackUp(plan, n, "(schema) " + KillTable(n) + " "); },
         KeptCopy},
        {"restore an older back up",
         {"CPlanBackup::Restore"},
         [](int n) { return RestoreBackUp(n, true); },
         Restored,
         {},
         [](CDbConnection& plan, int n) {
             return IsTheBackUp(plan, n, "(schema) " + KillExtra(n) + " " + KillTable(n) + " ");
         },
         KeptCopy},
    },
    {
        // Birthdays roll forward all together.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM (SELECT ItemName FROM CheckListItems WHERE ItemName "
                                        "LIKE 'Kill Roll %' GROUP BY ItemName HAVING count(DISTINCT DateDueYear) > 1)"),
                          "birthdays rolled forward by halves");
        },
        // The two switches are made together and saved alike.
        [](CDbConnection& plan) {
            const char* const rows = "FROM Settings WHERE Type='GENERAL' AND Name IN ('Reminders', 'Birthdays')";
            return Faults(CountOf(plan, std::string("SELECT count(*) = 1 AS n ") + rows) +
                              CountOf(plan, std::string("SELECT count(DISTINCT Value1) > 1 AS n ") + rows),
                          "reminder switches made or saved by halves");
        },
        // A daily task's date is stored whole: three rows, all new or all old.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM (SELECT substr(Name, instr(Name, ' Kill')) AS s, "
                                        "count(*) AS c, sum(Value1='2000') AS old FROM Settings WHERE Name LIKE "
                                        "'LastLocalUpdate%Kill Day %' GROUP BY s) WHERE c <> 3 OR old NOT IN (0, 3)"),
                          "daily dates stored by halves");
        },
        // Definitions bring a table's new column and a new table together.
        [](CDbConnection& plan) {
            CDbConnection accounts;
            return DefinitionHalves(plan) + DefinitionHalves(AccountsBeside(plan, accounts));
        },
    });

} // namespace
