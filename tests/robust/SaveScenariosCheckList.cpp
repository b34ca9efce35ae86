// The check list's saves under the crash tests.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/checklist/CCheckListDefaultFill.h"
#include "plan/checklist/CCheckListReminders.h"
#include "plan/checklist/CCheckListTasks.h"
#include "plan/checklist/CheckListDefaults.h"

#include "data/DatabaseRoutines.h"

namespace {

// The add scenario's check looks for DateDueYear=2030, so this year and that check must agree;
// every prepared task also falls in it, well below the fill years.
const CDate DUE = {12, 6, 2030};

// A task the change then works on; not acknowledged.
int PrepareTask(int n, const char* word)
{
    // Runs outside CallRoutine, so only the change that follows is under the crash test; callers
    // go on only when the returned id is above zero.
    return CCheckListTasks::Add(KillName(n, word).c_str(), "", DUE, 9999, 9999);
}

// Change n's default tasks fall in a year of their own, far past any other
// task's: a plan of 300 days from its first of January.
int FillYear(int n)
{
    // Change 5 fills year 3005, change 12 year 3012. No two changes share a year, and the
    // invariant can take every task from year 3000 on as a default task.
    return 3000 + n;
}

// The condition is pasted straight after ItemName=?, so it must be empty or begin with " AND".
std::string TasksNamed(CDbConnection& plan, const std::string& name, const char* condition, long long expected)
{
    return ExpectCount(plan, std::string("SELECT count(*) AS n FROM CheckListItems WHERE ItemName=?") + condition,
                       {name}, expected);
}

// Each scenario gives a name, the routine it exercises, the change for number n (true when it
// ran), and a check whose empty text means the change is stored. The list after them holds
// invariants over the whole plan.
CSaveScenarios::Add added(
    {
        {"add a task",
         {"CCheckListTasks::Add"},
         [](int n) {
             // The task is added by the routine under test itself, so a kill can fall inside this
             // very insert.
             return CallRoutine(
                 [&] { return CCheckListTasks::Add(KillName(n, "Task").c_str(), "Kill", DUE, 9999, 9999) > 0; });
         },
         [](CDbConnection& plan, int n) { return TasksNamed(plan, KillName(n, "Task"), " AND DateDueYear=2030", 1); }},
        {"tick a task off",
         {"CCheckListTasks::SetCompleted"},
         [](int n) {
             int id = PrepareTask(n, "Ticked");
             // The && stops at a failed preparation, so SetCompleted is never called on a missing
             // id.
             return id > 0 && CallRoutine([&] { return CCheckListTasks::SetCompleted(id, true); });
         },
         [](CDbConnection& plan, int n) {
             return TasksNamed(plan, KillName(n, "Ticked"), " AND CompletedStatus=1", 1);
         }},
        {"edit a task",
         {"CCheckListTasks::Edit"},
         [](int n) {
             int id = PrepareTask(n, "Edit");
             return id > 0 && CallRoutine([&] {
                 // The check reads the new name, the 2031 year, reminders 3 and 4, and
                 // Reminder1Reminded 'No'. A half-applied edit misses at least one of them.
                 return CCheckListTasks::Edit(id, KillName(n, "Edited").c_str(), "Edited", CDate{2, 3, 2031}, 3, 4,
                                              {true, false, true});
             });
         },
         [](CDbConnection& plan, int n) {
             return TasksNamed(plan, KillName(n, "Edited"),
                               " AND DateDueYear=2031 AND Reminder2=3 AND Reminder3=4 AND Reminder1Reminded='No'", 1);
         }},
        {"delete a task",
         {"CCheckListTasks::Remove"},
         [](int n) {
             int id = PrepareTask(n, "Gone");
             // Success is zero rows under the name, so a kill before the commit shows up as one
             // row left.
             return id > 0 && CallRoutine([&] { return CCheckListTasks::Remove(id); });
         },
         [](CDbConnection& plan, int n) { return TasksNamed(plan, KillName(n, "Gone"), "", 0); }},
        {"mark a task's reminder shown",
         {"CCheckListReminders::MarkShown"},
         [](int n) {
             int id = PrepareTask(n, "Reminded");
             return id > 0 && CallRoutine([&] {
                 // The reminder column is passed as text, and the check reads that same column,
                 // Reminder2Reminded, for 'Yes'.
                 return CCheckListReminders::MarkShown(g_MainConnection, "Reminder2Reminded", id);
             });
         },
         [](CDbConnection& plan, int n) {
             return TasksNamed(plan, KillName(n, "Reminded"), " AND Reminder2Reminded='Yes'", 1);
         }},
        {"fill the default tasks",
         {"CCheckListDefaultFill::Fill"},
         [](int n) {
             // The setting is reset to 9999 first, so a "1" in the check can only come from the
             // fill.
             return ResetSetting("CheckListEntered", "9999", n) &&
                    CallRoutine([&] { return CCheckListDefaultFill::Fill(CDate{1, 1, FillYear(n)}, 300); });
         },
         // The tasks, and the check list noted entered.
         [](CDbConnection& plan, int n) {
             // Both fault texts are joined, so a missing task count and an unset flag each show
             // up.
             return ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE DateDueYear=?", {FillYear(n)},
                                DEFAULT_TASK_COUNT) +
                    SettingIs(plan, "CheckListEntered", "1", n);
         }},
        {"note the check list entered",
         {"CCheckListDefaultFill::MarkEntered"},
         [](int n) {
             return ResetSetting("CheckListEntered", "9999", n) &&
                    CallRoutine([] { return CCheckListDefaultFill::MarkEntered(); });
         },
         [](CDbConnection& plan, int n) { return SettingIs(plan, "CheckListEntered", "1", n); }},
    },
    {
        // Every fill is there whole or not at all.
        [](CDbConnection& plan) -> std::string {
            // This counts the tasks of every fill year at once, across all changes.
            long long filled = CountOf(plan, "SELECT count(*) AS n FROM CheckListItems WHERE DateDueYear>=3000");
            // Two whole fills give 2 × DEFAULT_TASK_COUNT, remainder 0. A fill cut partway leaves
            // a remainder and is reported.
            if (filled % DEFAULT_TASK_COUNT == 0)
                return "";
            return std::to_string(filled) + " default tasks, not whole fills; ";
        },
    });

} // namespace
