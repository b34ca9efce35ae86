#pragma once
// Usage counters: one whole-number column per counter in the one row of
// table Hits (ID 1), read by the daily statistics upload.

#include "platform/text/CString.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// Every counter the program records: first the ones the statistics upload
// sends, in its order (it sends MinutesUsed, which is no counter, between
// "UseHelp" and "Title"), then the five it never sends.
std::span<const char* const> UsageCounterNames();
bool IsUsageCounter(const CString& name);

// Adds one to the named counter. An unknown name changes nothing; with no
// row in Hits, the row ID 1 is made and this hit is not counted. False
// when the count could not be stored (the counters are the program's own
// bookkeeping: the callers go on).
bool RecordHit(CString counter);
// Adds one to the minutes the planner has been used (Hits.MinutesUsed).
bool RecordMinuteUsed();

// One row of Hits as read: every column a whole number, found by its name
// in any case; 0 for a column the row does not have.
class CUsageCounterRow {
public:
    int Value(const CString& column) const;
    std::unordered_map<std::string, int> m_Values; // by lower-cased name
};
// Every row of Hits in the order stored; false (logged) when the read failed.
bool ReadUsageCounterRows(std::vector<CUsageCounterRow>& rows);
