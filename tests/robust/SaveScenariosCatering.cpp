// The catering screen's saves under the crash tests: an item added with its
// chosen guests, edited, moved up and removed with the rest numbered afresh.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/catering/CCateringItem.h"
#include "plan/catering/CCateringItemOrder.h"
#include "plan/catering/CCateringItemSave.h"

#include "data/DatabaseRoutines.h"

namespace {

CString Chosen(int n)
{
    return CString::Formatted("|%i||%i|", n, n + 1);
}

CCateringItemFields PerHead(const std::string& name, int n)
{
    CCateringItemFields fields;
    fields.m_Name = name.c_str();
    fields.m_Type = CCateringItem::kPerHead;
    fields.m_Price = 10;
    fields.m_ChosenGuests = Chosen(n);
    return fields;
}

long long PlaceOf(CDbConnection& plan, const std::string& name)
{
    return CountOf(plan, "SELECT MyIndex AS n FROM CateringItems WHERE Name=?", {name});
}

CSaveScenarios::Add added(
    {
        {"add a catering item with its chosen guests",
         {"CCateringItemSave::Add"},
         [](int n) { return CallRoutine([&] { return CCateringItemSave::Add(PerHead(KillName(n, "Item"), n)) != -1; }); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM CateringItems WHERE Name=? AND ChosenGuests=?",
                                {KillName(n, "Item"), Chosen(n)}, 1);
         }},
        {"edit a catering item",
         {"CCateringItemSave::Edit"},
         [](int n) {
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Unedited"), n));
             return id != -1 &&
                    CallRoutine([&] { return CCateringItemSave::Edit(id, PerHead(KillName(n, "Edited"), n + 5)); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM CateringItems WHERE Name=? AND ChosenGuests=?",
                                {KillName(n, "Edited"), Chosen(n + 5)}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CateringItems WHERE Name=?",
                                {KillName(n, "Unedited")}, 0);
         }},
        {"move a catering item up",
         {"CCateringItemOrder::Move"},
         [](int n) {
             const int lower = CCateringItemSave::Add(PerHead(KillName(n, "Lower"), n));
             if (lower == -1)
                 return false;
             // The two last in the list: "Upper" moves above "Lower".
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Upper"), n));
             return id != -1 && CallRoutine([&] { return CCateringItemOrder::Move(id, lower, -1); });
         },
         [](CDbConnection& plan, int n) -> std::string {
             if (PlaceOf(plan, KillName(n, "Upper")) < PlaceOf(plan, KillName(n, "Lower")))
                 return "";
             return KillName(n, "Upper") + " is not above " + KillName(n, "Lower") + "; ";
         }},
        {"remove a catering item",
         {"CCateringItemOrder::Remove"},
         [](int n) {
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Removed"), n));
             return id != -1 && CallRoutine([&] { return CCateringItemOrder::Remove(id); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM CateringItems WHERE Name=?", {KillName(n, "Removed")},
                                0);
         }},
    },
    {
        // The list keeps the places 0, 1, 2...: a removal renumbers the rest,
        // a move exchanges two places, a new item takes the next one.
        [](CDbConnection& plan) -> std::string {
            const long long items = CountOf(plan, "SELECT count(*) AS n FROM CateringItems");
            const long long places = CountOf(plan, "SELECT count(DISTINCT MyIndex) AS n FROM CateringItems "
                                                   "WHERE MyIndex BETWEEN 0 AND (SELECT count(*) - 1 FROM CateringItems)");
            if (items == places)
                return "";
            return std::to_string(items) + " catering items on " + std::to_string(places) + " of their places; ";
        },
    });

} // namespace
