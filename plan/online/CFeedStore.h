#pragma once
// A feed list's changes to the plan: the records of its download stored, an
// entry marked read or favourite, the drop-downs' choices remembered.

#include "plan/online/CFeedTable.h"
#include "platform/text/CString.h"

#include <vector>

class CFeedStore {
public:
    // The records of one piece of a download, as one change. A record
    // whose action is "Add" inserts an entry not yet stored (by category and
    // title), "Delete" removes a stored one; anything else, or a record that
    // ends before its action, does nothing.
    static bool StoreRecords(const CFeedTable& feed, const std::vector<CString>& records);

    // column: "ReadYet" or "Favourites".
    static bool SetMark(const CFeedTable& feed, int id, const char* column, bool on);

    // The three choices' rows with their defaults, unless the list has them.
    static bool PrepareRememberedChoices(const CFeedTable& feed);
    // The category, sort and filter texts, as one change.
    static bool RememberChoices(const CFeedTable& feed, const CString& category, const CString& sortBy,
                                const CString& filter);
};
