/*
 * Reads every seating table's id and name, ordered by Y, then X, with ID breaking the tie between
 * tables at the same spot.
 */
#include "plan/seating/CSeatingTableOrder.h"

#include "plan/PlanRows.h"

bool CSeatingTableOrder::Read(std::vector<CSeatingTableName>& tables)
{
    return ReadPlanRows("SELECT * FROM SeatingPlanTables ORDER BY Y, X, ID", {}, tables, [](const CDbRecordset& row) {
        return CSeatingTableName{ReadFieldInt(row, "ID"), ReadFieldString(row, "TableName")};
    });
}
