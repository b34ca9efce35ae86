// The catering screen's saves under the crash tests: an item added with its
// chosen guests or by the table, edited as either, moved up past one on
// its own place or on the same place (the list then numbered afresh), and
// removed with the rest numbered afresh.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/catering/CCateringItem.h"
#include "plan/catering/CCateringItemOrder.h"
#include "plan/catering/CCateringItemSave.h"

#include "data/DatabaseRoutines.h"

namespace {

// Builds the chosen-guests text of change n from two numbers, each between bars. For n=4 it gives
// "|4||5|". The check rebuilds the same text, so a match ties the stored row to that change.
CString Chosen(int n)
{
    return CString::Formatted("|%i||%i|", n, n + 1);
}

// A per-head item for change n, priced at 10. Its chosen guests come from Chosen(n), so each
// change stores its own value for the check to find.
CCateringItemFields PerHead(const std::string& name, int n)
{
    CCateringItemFields fields;
    fields.m_Name = name.c_str();
    fields.m_Type = CCateringItem::kPerHead;
    fields.m_Price = 10;
    fields.m_ChosenGuests = Chosen(n);
    return fields;
}

// An item priced by the table, with its multiplier.
CCateringItemFields PerTable(const std::string& name, int multiplier)
{
    CCateringItemFields fields;
    fields.m_Name = name.c_str();
    fields.m_Type = CCateringItem::kPerTable;
    fields.m_Price = 25;
    // The scenario passes 1 + n % 9, so the multiplier always lies in 1..9 and never zero.
    fields.m_TableMultiplier = multiplier;
    return fields;
}

// Counts the items with this name plus an extra condition. The condition must be empty or begin
// with " AND", because it is appended after "Name=?". The result is ExpectCount's text, which the
// scenarios join with +.
std::string ItemsNamed(CDbConnection& plan, const std::string& name, const char* condition, const CDbParams& params,
                       long long expected)
{
    // The name goes first, so it binds to "Name=?". The condition's own placeholders then take
    // params in their order.
    CDbParams all = {name};
    all.insert(all.end(), params.begin(), params.end());
    return ExpectCount(plan, std::string("SELECT count(*) AS n FROM CateringItems WHERE Name=?") + condition, all,
                       expected);
}

// Reads the item's MyIndex through CountOf's column n. The name is expected to match a single row.
long long PlaceOf(CDbConnection& plan, const std::string& name)
{
    return CountOf(plan, "SELECT MyIndex AS n FROM CateringItems WHERE Name=?", {name});
}

// Each entry holds a title, the routine names it covers, a set-up that makes change n, and a check
// of the plan for change n. The second list holds checks that take only the plan.
CSaveScenarios::Add added(
    {
        {"add a catering item with its chosen guests",
         {"CCateringItemSave::Add"},
         [](int n) { return CallRoutine([&] { return CCateringItemSave::Add(PerHead(KillName(n, "Item"), n)) != -1; }); },
         [](CDbConnection& plan, int n) {
             // Exactly one row must hold both the name and the chosen guests of change n.
             return ItemsNamed(plan, KillName(n, "Item"), " AND ChosenGuests=?", {Chosen(n)}, 1);
         }},
        {"add a catering item by the table",
         {"CCateringItemSave::Add"},
         [](int n) {
             // Only the Add call runs inside CallRoutine; the name and fields are built before it.
             return CallRoutine(
                 [&] { return CCateringItemSave::Add(PerTable(KillName(n, "Tabled"), 1 + n % 9)) != -1; });
         },
         [](CDbConnection& plan, int n) {
             // The multiplier is rebuilt the same way as in the set-up. For n=13 it is 1 + 4 = 5.
             return ItemsNamed(plan, KillName(n, "Tabled"), " AND Type='PerTable' AND TableMultiplier=?", {1 + n % 9},
                               1);
         }},
        {"edit a catering item",
         {"CCateringItemSave::Edit"},
         [](int n) {
             // The item is added outside CallRoutine, so Edit is the only call under watch. An id
             // of -1 means the add failed, and the scenario reports failure.
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Unedited"), n));
             return id != -1 &&
                    CallRoutine([&] { return CCateringItemSave::Edit(id, PerHead(KillName(n, "Edited"), n + 5)); });
         },
         [](CDbConnection& plan, int n) {
             // The edited name must appear once, with the guests of n+5, and the old name must be
             // gone. This shows the edit rewrote the row rather than adding a second one.
             return ItemsNamed(plan, KillName(n, "Edited"), " AND ChosenGuests=?", {Chosen(n + 5)}, 1) +
                    ItemsNamed(plan, KillName(n, "Unedited"), "", {}, 0);
         }},
        {"edit a catering item into one by the table",
         {"CCateringItemSave::Edit"},
         [](int n) {
             // A per-head item is stored first so that the edit changes its type to per-table.
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Per Head"), n));
             return id != -1 &&
                    CallRoutine([&] { return CCateringItemSave::Edit(id, PerTable(KillName(n, "Per Table"), 2)); });
         },
         [](CDbConnection& plan, int n) {
             // The per-table row must carry the multiplier 2 from the edit, and no row may keep
             // the per-head name.
             return ItemsNamed(plan, KillName(n, "Per Table"), " AND Type='PerTable' AND TableMultiplier=2", {}, 1) +
                    ItemsNamed(plan, KillName(n, "Per Head"), "", {}, 0);
         }},
        {"move a catering item up",
         {"CCateringItemOrder::Move"},
         [](int n) {
             // "Lower" is added first, so it takes the earlier place. "Upper", added after it,
             // lands below it until the move.
             const int lower = CCateringItemSave::Add(PerHead(KillName(n, "Lower"), n));
             if (lower == -1)
                 return false;
             // The two last in the list: "Upper" moves above "Lower".
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Upper"), n));
             // Move takes the item to move, the item it passes, and -1 for the upward direction
             // used here.
             return id != -1 && CallRoutine([&] { return CCateringItemOrder::Move(id, lower, -1); });
         },
         [](CDbConnection& plan, int n) -> std::string {
             // Upper must now have the smaller MyIndex. Any other order returns a message naming
             // both items.
             if (PlaceOf(plan, KillName(n, "Upper")) < PlaceOf(plan, KillName(n, "Lower")))
                 return "";
             return KillName(n, "Upper") + " is not above " + KillName(n, "Lower") + "; ";
         }},
        {"move a catering item past one on the same place",
         {"CCateringItemOrder::Move"},
         [](int n) {
             // Two items on the place after the last, read in the order
             // made: "Tied Down" moves past "Tied Up", and the list is
             // numbered afresh.
             std::vector<int> tied;
             // Both rows go in one transaction, so either both share the place or neither is
             // stored.
             try {
                 CDbTransaction transaction(g_MainConnection);
                 // The place is one past the current maximum. On an empty table ifnull gives 0.
                 const long long place =
                     CountOf(g_MainConnection, "SELECT ifnull(max(MyIndex) + 1, 0) AS n FROM CateringItems");
                 // "Tied Down" is inserted first, so tied[0] is its id and tied[1] is the id of
                 // "Tied Up".
                 for (const char* word : {"Tied Down", "Tied Up"})
                     tied.push_back(static_cast<int>(g_MainConnection.ExecuteInsert(
                         "INSERT INTO CateringItems (Name, Type, MyIndex) VALUES (?, 'PerHead', ?)",
                         {KillName(n, word), place})));
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             // The list is read by place only. If the tied pair does not come back in insertion
             // order as the last two rows, the set-up returns false without calling Move.
             const std::vector<int> read = StoredIds(g_MainConnection, "SELECT ID FROM CateringItems ORDER BY MyIndex");
             return read.size() >= 2 && read[read.size() - 2] == tied[0] && read.back() == tied[1] &&
                    CallRoutine([&] { return CCateringItemOrder::Move(tied[0], tied[1], +1); });
         },
         [](CDbConnection& plan, int n) {
             // Tied Up must be above Tied Down. Tied Down's place must also be below the row
             // count, which holds only if the list was renumbered from 0.
             return ItemsNamed(plan, KillName(n, "Tied Up"),
                               " AND MyIndex < (SELECT MyIndex FROM CateringItems WHERE Name=?)",
                               {KillName(n, "Tied Down")}, 1) +
                    ItemsNamed(plan, KillName(n, "Tied Down"), " AND MyIndex < (SELECT count(*) FROM CateringItems)",
                               {}, 1);
         }},
        {"remove a catering item, the rest numbered afresh",
         {"CCateringItemOrder::Remove"},
         [](int n) {
             // The item goes from before the last, which takes its place.
             const int id = CCateringItemSave::Add(PerHead(KillName(n, "Removed"), n));
             // "Closed Up" is added after "Removed", so the removed item is not the last. The rest
             // must then close up over its place.
             return id != -1 && CCateringItemSave::Add(PerHead(KillName(n, "Closed Up"), n)) != -1 &&
                    CallRoutine([&] { return CCateringItemOrder::Remove(id); });
         },
         [](CDbConnection& plan, int n) {
             // The removed name must be gone. "Closed Up" must sit inside 0..count-1, which shows
             // the numbering was done afresh.
             return ItemsNamed(plan, KillName(n, "Removed"), "", {}, 0) +
                    ItemsNamed(plan, KillName(n, "Closed Up"), " AND MyIndex < (SELECT count(*) FROM CateringItems)",
                               {}, 1);
         }},
    },
    {
        // The list keeps the places 0, 1, 2...: a removal renumbers the rest,
        // a move exchanges two places or numbers the list afresh, a new item
        // takes the next one. Two items a move's set-up put on one place
        // count as one until the move.
        [](CDbConnection& plan) -> std::string {
            // The join pairs each "Kill Tied Down …" row with the "Kill Tied Up …" row of the same
            // suffix. substr from 16 skips the 15-character prefix. A pair still on one place is
            // subtracted, so it counts as one item.
            const long long items =
                CountOf(plan, "SELECT count(*) AS n FROM CateringItems") -
                CountOf(plan, "SELECT count(*) AS n FROM CateringItems d JOIN CateringItems u ON u.Name = 'Kill Tied "
                              "Up ' || substr(d.Name, 16) WHERE d.Name LIKE 'Kill Tied Down %' AND d.MyIndex=u.MyIndex");
            // Counts the distinct places that fall in 0..count-1. Places outside that range, or
            // places used twice, make this smaller than the item count.
            const long long places = CountOf(plan, "SELECT count(DISTINCT MyIndex) AS n FROM CateringItems "
                                                   "WHERE MyIndex BETWEEN 0 AND (SELECT count(*) - 1 FROM CateringItems)");
            // For example, three items on places 0, 1 and 2 give 3 and 3. A removal that stopped
            // halfway, leaving 0, 2 and 3 with a count of 3, gives 2 places, and the message is
            // returned.
            if (items == places)
                return "";
            return std::to_string(items) + " catering items on " + std::to_string(places) + " of their places; ";
        },
    });

} // namespace
