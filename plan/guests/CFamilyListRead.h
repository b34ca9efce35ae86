#pragma once
// The guest list's read: every family with its guests in two ordered reads
// (the families by name, then every grouped guest by family in the order
// they were added), grouped in memory through the families' IDs. Its time
// grows with the plan's rows, where a read of each family's guests would
// add a statement, a lock and a search per family.

#include "plan/guests/CFamilyRecord.h"

#include "platform/text/CArray.h"

class CFamilyListRead {
public:
    // Sets the entries from `count` on to the families, each as
    // SetFieldsAndLoadGuests would (its guests in order), and advances
    // `count` past them; entries after it are spare.
    // A failed read keeps the families and guests read before it.
    static void ReadInto(CArray<CFamilyRecord>& families, int& count);
};
