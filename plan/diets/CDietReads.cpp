/*
 * Reads the dietary category list and one guest's category IDs through ReadPlanRows, each row
 * turned into a value by the lambda given.
 */
#include "plan/diets/CDietReads.h"

#include "plan/PlanRows.h"

bool CDietReads::Categories(std::vector<CDietCategoryTitle>& categories)
{
    // Categories on the same MyIndex fall back to ID, so their order is the same on every read.
    return ReadPlanRows("SELECT ID, Title FROM DietaryCategories ORDER BY MyIndex, ID", {}, categories,
                        [](const CDbRecordset& row) {
                            return CDietCategoryTitle{ReadFieldInt(row, "ID"), ReadFieldString(row, "Title")};
                        });
}

bool CDietReads::CategoriesOfGuest(int guestId, std::vector<int>& categoryIds)
{
    return ReadPlanRows("SELECT CategoryID FROM DietGuests WHERE GuestID=? ORDER BY CategoryID", {guestId},
                        categoryIds, [](const CDbRecordset& row) { return ReadFieldInt(row, "CategoryID"); });
}
