#include "plan/catering/CCateringItemOrder.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

bool CCateringItemOrder::Remove(const std::vector<int>& shown, int index)
{
    std::vector<int> remaining = shown;
    const int id = remaining.at(static_cast<size_t>(index));
    remaining.erase(remaining.begin() + index);
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("DELETE FROM CateringItems WHERE ID=?", {id});
        // The rest of the catering list closes up: 0, 1, 2... in the order shown.
        RenumberList(plan, "CateringItems", remaining);
    });
}

bool CCateringItemOrder::Move(const std::vector<int>& shown, int index, int other)
{
    return RunPlanChange([&](CDbConnection& plan) {
        // Two catering items on the same place cannot be exchanged: the list is numbered afresh.
        MoveInList(plan, "CateringItems", shown, index, other, OrderTie::Renumber);
    });
}
