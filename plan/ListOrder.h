#pragma once
// The order of a list kept in a table's MyIndex column: the place a new row
// takes, a row moved past its neighbour, a list numbered afresh. The table
// and filter texts come from the program, never from input. Each raises
// CDbError when a statement fails, so it runs inside the change that calls
// it (RunPlanChange) and fails that change whole.

#include "platform/db/CDbConnection.h"

#include <vector>

// What a stored MyIndex of 9999 means when the next place is worked out.
enum class UnsetIndex {
    None,   // 9999 marks a place never set: after it the list starts again at 0
    Number, // 9999 is a place like any other: the next one is 10000
};

// The place after the last stored one among the rows the filter selects
// (for example "CategoryID=?" with its params); 0 when there is none.
int NextListIndex(CDbConnection& db, const char* table, UnsetIndex rule, const char* filter = nullptr,
                  const CDbParams& params = {});

// What a move does when the two rows hold the same place.
enum class OrderTie {
    Exchange, // the two places are exchanged all the same (nothing moves)
    Renumber, // the whole list is numbered afresh 0, 1, 2... in its new order
};

// Moves the row shown at index to other (its neighbour) in a list shown in
// stored order: the two rows exchange their stored places. ids is the list
// as shown before the move. A row that is no longer stored raises CDbError.
void MoveInList(CDbConnection& db, const char* table, const std::vector<int>& ids, int index, int other,
                OrderTie tie);

// Numbers the rows 0, 1, 2... in the order given.
void RenumberList(CDbConnection& db, const char* table, const std::vector<int>& ids);
