// The seating plan's saves under the crash tests: a table added, renamed,
// dragged with its guests and removed with its seats; a guest dropped on a
// seat from the panel, two seated guests swapped, and the whole plan
// cleared (which takes every other change's tables with it).

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/PlanChange.h"
#include "plan/seating/CSeatingChange.h"
#include "plan/seating/CTableRename.h"

#include "data/DatabaseRoutines.h"

#include <string>
#include <vector>

namespace {

// The guests of change n's table: ids of the test's own, named after the change.
int GuestOf(int n, int k)
{
    return 1000000 + 4 * n + k;
}

// What a change needs first, written by the test in one change of its own:
// a table named name with guest k on seat k for each of seats guests, and
// as many guests again on seats past the table's sides, which the screen
// does not show.
int PrepareTable(const std::string& name, int n, int seats, int offSides = 0)
{
    int id = -1;
    const bool stored = RunPlanChange([&](CDbConnection& plan) {
        id = static_cast<int>(plan.ExecuteInsert(
            "INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, 0, 0, 4, 2)", {name}));
        for (int k = 0; k < seats + offSides; ++k)
            plan.Execute("INSERT INTO SeatingPlanSeats (SeatNumber, SeatTableID, TableQuadrant, GuestID, GuestName) "
                         "VALUES (?, ?, 1, ?, ?)",
                         {k < seats ? k : 99 + k, id, GuestOf(n, k), name});
    });
    return stored ? id : -1;
}

constexpr const char* kSeatingWiped = "seating plan";

// A check of change n, unless a later change cleared the seating plan.
std::string Seating(CDbConnection& plan, int n, const std::string& missing)
{
    return UnlessWiped(plan, kSeatingWiped, n, missing);
}

std::string SeatsOf(const std::string& name, const char* what = "count(*)")
{
    return std::string("SELECT ") + what + " AS n FROM SeatingPlanSeats WHERE GuestName='" + name + "'";
}

CSaveScenarios::Add added(
    {
        {"add a table",
         {"CSeatingChange::Store"},
         [](int n) {
             CSeatingChange change;
             change.AddTable(KillName(n, "Table").c_str(), 40, 0, 3, 2);
             return CallRoutine([&] { return change.Store() && change.NewTableId() > 0; });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan, "SELECT count(*) AS n FROM SeatingPlanTables WHERE TableName=? AND X=40",
                                        {KillName(n, "Table")}, 1));
         }},
        {"rename a table",
         {"CTableRename::Rename"},
         [](int n) {
             const int id = PrepareTable(KillName(n, "Unnamed"), n, 0);
             return id > 0 && CallRoutine([&] { return CTableRename::Rename(id, KillName(n, "Renamed").c_str()); });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan, "SELECT count(*) AS n FROM SeatingPlanTables WHERE TableName=?",
                                        {KillName(n, "Renamed")}, 1));
         }},
        {"delete a table with its seated guests and a seat off its sides",
         {"CSeatingChange::Store"},
         [](int n) {
             // The screen unseats the guests it shows at the table; a third
             // guest's row, on a seat past the table's sides, goes with the
             // table.
             const int id = PrepareTable(KillName(n, "Doomed"), n, 2, 1);
             if (id <= 0)
                 return false;
             CSeatingChange change;
             change.UnseatGuest(GuestOf(n, 0));
             change.UnseatGuest(GuestOf(n, 1));
             change.RemoveTable(id);
             return CallRoutine([&] { return change.Store(); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM SeatingPlanTables WHERE TableName=?",
                                {KillName(n, "Doomed")}, 0) +
                    ExpectCount(plan, SeatsOf(KillName(n, "Doomed")), {}, 0);
         }},
        {"drag a table with its guests",
         {"CSeatingChange::Store"},
         [](int n) {
             const int id = PrepareTable(KillName(n, "Dragged"), n, 2);
             if (id <= 0)
                 return false;
             // Moved and grown at its front: the guests move one seat along.
             CSeatingChange change;
             change.PlaceTable(id, 50, 60, 5, 2);
             change.NumberSeat(GuestOf(n, 0), 1);
             change.NumberSeat(GuestOf(n, 1), 2);
             return CallRoutine([&] { return change.Store(); });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan, "SELECT count(*) AS n FROM SeatingPlanTables WHERE TableName=? AND X=50",
                                        {KillName(n, "Dragged")}, 1) +
                                ExpectCount(plan, SeatsOf(KillName(n, "Dragged"), "sum(SeatNumber)"), {}, 3));
         }},
        {"seat a guest dragged from the panel",
         {"CSeatingChange::Store"},
         [](int n) {
             // The guest has a seat already: the drop replaces its row.
             const int id = PrepareTable(KillName(n, "Seated"), n, 1);
             if (id <= 0)
                 return false;
             CSeatingChange change;
             change.SeatGuest(id, GuestOf(n, 0), KillName(n, "Seated").c_str(), 3, 2);
             return CallRoutine([&] { return change.Store(); });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan, SeatsOf(KillName(n, "Seated")) + " AND SeatNumber=3 AND TableQuadrant=2",
                                        {}, 1));
         }},
        {"swap two seated guests",
         {"CSeatingChange::Store"},
         [](int n) {
             const int id = PrepareTable(KillName(n, "Swapped"), n, 2);
             if (id <= 0)
                 return false;
             CSeatingChange change;
             change.MoveSeat(GuestOf(n, 1), 0, id, 1);
             change.MoveSeat(GuestOf(n, 0), 1, id, 1);
             return CallRoutine([&] { return change.Store(); });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan, SeatsOf(KillName(n, "Swapped")) + " AND SeatNumber=1 AND GuestID=?",
                                        {GuestOf(n, 0)}, 1));
         }},
        {"clear the seating plan",
         {"CSeatingChange::Store"},
         [](int n) {
             if (!MarkWiped(kSeatingWiped, n) || PrepareTable(KillName(n, "Cleared"), n, 2) <= 0)
                 return false;
             CSeatingChange change;
             change.ClearAll();
             return CallRoutine([&] { return change.Store(); });
         },
         [](CDbConnection& plan, int n) {
             return Seating(plan, n,
                            ExpectCount(plan,
                                        "SELECT (SELECT count(*) FROM SeatingPlanTables WHERE TableName=?1) + "
                                        "(SELECT count(*) FROM SeatingPlanSeats WHERE GuestName=?1) AS n",
                                        {KillName(n, "Cleared")}, 0));
         }},
    },
    {
        // A table removed with its guests, dragged, or a guest seated, swapped:
        // never by halves.
        [](CDbConnection& plan) -> std::string {
            std::string half;
            auto expectNone = [&](const char* what, const std::string& sql) {
                const long long count = CountOf(plan, sql);
                if (count != 0)
                    half += std::to_string(count) + " " + what + "; ";
            };
            expectNone("doomed tables without their three guests",
                       "SELECT count(*) AS n FROM SeatingPlanTables t WHERE TableName LIKE 'Kill Doomed %' AND "
                       "(SELECT count(*) FROM SeatingPlanSeats s WHERE s.SeatTableID=t.ID) <> 3");
            expectNone("seats of a removed table", "SELECT count(*) AS n FROM SeatingPlanSeats s WHERE GuestName "
                                                   "LIKE 'Kill Doomed %' AND s.SeatTableID NOT IN "
                                                   "(SELECT ID FROM SeatingPlanTables)");
            expectNone("dragged tables half moved",
                       "SELECT count(*) AS n FROM SeatingPlanTables t WHERE TableName LIKE 'Kill Dragged %' AND "
                       "(SELECT sum(SeatNumber) FROM SeatingPlanSeats s WHERE s.SeatTableID=t.ID) <> "
                       "CASE WHEN X=50 THEN 3 ELSE 1 END");
            expectNone("guests without their one seat",
                       "SELECT count(*) AS n FROM SeatingPlanTables t WHERE TableName LIKE 'Kill Seated %' AND "
                       "(SELECT count(*) FROM SeatingPlanSeats s WHERE s.GuestName=t.TableName) <> 1");
            expectNone("seats left by a clearing", "SELECT count(*) AS n FROM SeatingPlanSeats s WHERE s.SeatTableID "
                                                   "NOT IN (SELECT ID FROM SeatingPlanTables) AND s.GuestName LIKE "
                                                   "'Kill Cleared %'");
            expectNone("tables a clearing left without their seats",
                       "SELECT count(*) AS n FROM SeatingPlanTables t WHERE TableName LIKE 'Kill Cleared %' AND "
                       "(SELECT count(*) FROM SeatingPlanSeats s WHERE s.SeatTableID=t.ID) <> 2");
            expectNone("swaps by halves",
                       "SELECT count(*) AS n FROM SeatingPlanTables t WHERE TableName LIKE 'Kill Swapped %' AND "
                       "(SELECT count(DISTINCT SeatNumber) FROM SeatingPlanSeats s WHERE s.SeatTableID=t.ID) <> 2");
            return half;
        },
    });

} // namespace
