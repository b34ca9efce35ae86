#pragma once
// The order of a list kept in a table's place column (MyIndex, mostly): the
// place a new row takes, a row moved past its neighbour, a row taken out
// with what hangs off it, a list numbered afresh. A move or a removal is
// given the key of the row the user chose and reads the list's order itself,
// inside the change, so a screen that has not seen another change since it
// read cannot move or number the wrong rows. The table, column and filter
// texts come from the program, never from input. Each raises CDbError when a
// statement fails, so it runs inside the change that calls it
// (RunPlanChange) and fails that change whole.

#include "platform/db/CDbConnection.h"

// What a stored MyIndex of 9999 means when the next place is worked out.
enum class UnsetIndex {
    None,   // 9999 marks a place never set: after it the list starts again at 0
    Number, // 9999 is a place like any other: the next one is 10000
};

// The place after the last stored one among the rows the filter selects
// (for example "CategoryID=?" with its params); 0 when there is none.
int NextListIndex(CDbConnection& db, const char* table, UnsetIndex rule, const char* filter = nullptr,
                  const CDbParams& params = {});

// A list as its screen reads it: the rows of the table the filter selects
// (all without one), in the screen's ORDER BY, ties broken as the screen
// breaks them, so the order read here is the order the user saw. A row is
// known by its key column and placed by its place column.
struct CStoredList {
    const char* m_Table;
    const char* m_OrderBy = "MyIndex";
    const char* m_Filter = nullptr;
    CDbParams m_FilterParams = {};
    const char* m_Key = "ID";
    const char* m_Place = "MyIndex";
};

// How a move writes the places.
enum class MoveRule {
    Exchange,      // the two rows exchange their stored places, even equal ones (then nothing moves)
    RenumberOnTie, // as Exchange, but two rows on one place have the list numbered 0, 1, 2... in its new order
    RenumberAll,   // the list is numbered 0, 1, 2... in its new order after every move
};

// Moves the row with the key one place up (step -1) or down (+1) past its
// neighbour in the list's stored order. False, with nothing written, when
// the row is not in the list or already stands at that end (the screen
// that asked has not seen a change since it read).
bool MoveInList(CDbConnection& db, const CStoredList& list, const CDbParam& key, int step, MoveRule rule);
// Moves the row up (step -1) or down (+1) past the neighbour its screen
// showed beside it: a list numbered afresh puts the row on that side of it,
// even where two equal places are read in the other order. False, with
// nothing written, when either is not in the list, the two no longer stand
// side by side as stored, or they stand on distinct places the other way
// round.
bool MovePast(CDbConnection& db, const CStoredList& list, const CDbParam& key, const CDbParam& neighbour, int step,
              MoveRule rule);
// The same where a move that cannot be made fails the change: it raises
// CDbError.
void MoveStoredRow(CDbConnection& db, const CStoredList& list, const CDbParam& key, int step, MoveRule rule);

// Numbers the list's rows 0, 1, 2... in its stored order.
void RenumberList(CDbConnection& db, const CStoredList& list);

// Deletes the row with the key, then numbers the rest of the list 0, 1,
// 2... in its stored order.
void DeleteFromList(CDbConnection& db, const CStoredList& list, const CDbParam& key);

// The rows that hang off a row of a list: those of the table whose column
// holds the row's key. The column may carry the collation its screen
// matches with ("CategoryID COLLATE NOCASE").
struct CListChildren {
    const char* m_Table;
    const char* m_ParentColumn;
};

// Deletes every row that hangs off the row with the key, also those no
// screen has shown, then the row as DeleteFromList does.
void DeleteWithChildren(CDbConnection& db, const CStoredList& list, const CDbParam& key,
                        const CListChildren& children);
