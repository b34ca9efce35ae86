#include "plan/catering/CCateringItemOrder.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

#include "platform/db/CDbError.h"

namespace {

// The catering list as its screen reads it.
const CStoredList kItems{"CateringItems", "MyIndex"};

} // namespace

bool CCateringItemOrder::Remove(int itemId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) { DeleteFromList(plan, kItems, itemId); });
}

bool CCateringItemOrder::Move(int itemId, int neighbourId, int step)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Two catering items on the same place cannot be exchanged: the list is numbered afresh.
        if (!MovePast(plan, kItems, itemId, neighbourId, step, MoveRule::RenumberOnTie))
            throw CDbError("the catering items no longer stand together", 0);
    });
}
