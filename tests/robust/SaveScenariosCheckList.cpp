// The check list's saves under the kill loop.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

namespace {

CSaveScenarios::Add added({
    {"add a task and tick it off", [](int n) { return AddAndTickTask(KillName(n, "Task")); },
     [](CDbConnection& plan, int n) {
         return ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND CompletedStatus=1",
                            {KillName(n, "Task")}, 1);
     }},
});

} // namespace
