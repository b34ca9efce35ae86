/*
 * Writes a catering item's popup values into CateringItems, each write as one plan change under a
 * writing routine. Add takes the next MyIndex from the list order and inserts a row; Edit updates
 * the row by ID and leaves MyIndex alone. The SQL form follows the charge type: a per-head item
 * writes its chosen guests and meal option with TableMultiplier 0, while any other type writes its
 * multiplier and blanks DietaryRequirements. Both forms store Total 0 and round the price to two
 * decimals in SQL.
 */
#include "plan/catering/CCateringItemSave.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/catering/CCateringItem.h"

int CCateringItemSave::Add(const CCateringItemFields& fields)
{
    const CWritingRoutine routine;
    // Stays -1 unless the insert ran, and is returned only when the change committed, so an insert
    // that was rolled back never hands out its id.
    int id = -1;
    const bool stored = RunPlanChange([&](CDbConnection& plan) {
        // Catering items take the place after the highest one stored, 9999 included.
        const int myIndex = NextListIndex(plan, "CateringItems", UnsetIndex::Number);
        // The type is compared as text against the key, so any type other than "PerHead" takes the
        // second form.
        if (fields.m_Type == CCateringItem::kPerHead)
            id = static_cast<int>(plan.ExecuteInsert(
                "INSERT INTO CateringItems (Name, Type, Quantity, Price, TableMultiplier, Total, ChosenGuests, "
                "MainMealOption, MyNotes, MyIndex) VALUES (?, ?, ?, ROUND(?, 2), 0, 0, ?, ?, '', ?)",
                {fields.m_Name, fields.m_Type, fields.m_Quantity, fields.m_Price, fields.m_ChosenGuests,
                 fields.m_MealOption, myIndex}));
        else
            id = static_cast<int>(plan.ExecuteInsert(
                "INSERT INTO CateringItems (Name, Type, Quantity, Price, TableMultiplier, Total, "
                "DietaryRequirements, MyNotes, MyIndex) VALUES (?, ?, ?, ROUND(?, 2), ?, 0, '', '', ?)",
                {fields.m_Name, fields.m_Type, fields.m_Quantity, fields.m_Price, fields.m_TableMultiplier, myIndex}));
    });
    return stored ? id : -1;
}

bool CCateringItemSave::Edit(int itemId, const CCateringItemFields& fields)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The same split as Add; the row keeps its MyIndex, so the item keeps its place in the
        // list.
        if (fields.m_Type == CCateringItem::kPerHead)
            plan.Execute(
                "UPDATE CateringItems SET Name=?, Type=?, Quantity=?, Price=ROUND(?, 2), TableMultiplier=0, Total=0, "
                "ChosenGuests=?, MainMealOption=?, MyNotes='' WHERE ID=?",
                {fields.m_Name, fields.m_Type, fields.m_Quantity, fields.m_Price, fields.m_ChosenGuests,
                 fields.m_MealOption, itemId});
        else
            plan.Execute(
                "UPDATE CateringItems SET Name=?, Type=?, Quantity=?, Price=ROUND(?, 2), TableMultiplier=?, Total=0, "
                "DietaryRequirements='', MyNotes='' WHERE ID=?",
                {fields.m_Name, fields.m_Type, fields.m_Quantity, fields.m_Price, fields.m_TableMultiplier, itemId});
    });
}
