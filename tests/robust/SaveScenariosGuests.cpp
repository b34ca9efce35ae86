// The guest list's saves under the kill loop.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

namespace {

constexpr int kGuestsPerFamily = 2;

CSaveScenarios::Add added(
    {
        {"add a family with its guests",
         [](int n) { return AddFamilyWithGuests(KillName(n, "Family"), kGuestsPerFamily); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=?",
                                {KillName(n, "Family")}, 1);
         }},
    },
    {
        [](CDbConnection& plan) -> std::string {
            long long families =
                CountOf(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName LIKE 'Kill Family %'");
            long long guests = CountOf(plan, "SELECT count(*) AS n FROM Guests WHERE LastName LIKE 'Kill Family %'");
            if (guests == families * kGuestsPerFamily)
                return "";
            return std::to_string(families) + " families with " + std::to_string(guests) + " guests; ";
        },
    });

} // namespace
