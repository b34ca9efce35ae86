#include "plan/catering/CCateringItemOrder.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

namespace {

// The catering list as its screen reads it.
const CStoredList kItems{"CateringItems", "MyIndex"};

} // namespace

bool CCateringItemOrder::Remove(int itemId)
{
    return RunPlanChange([&](CDbConnection& plan) { DeleteFromList(plan, kItems, itemId); });
}

bool CCateringItemOrder::Move(int itemId, int step)
{
    return RunPlanChange([&](CDbConnection& plan) {
        // Two catering items on the same place cannot be exchanged: the list is numbered afresh.
        MoveStoredRow(plan, kItems, itemId, step, MoveRule::RenumberOnTie);
    });
}
