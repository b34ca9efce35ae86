#pragma once
// The new and withdrawn entries of a feed list since the last download,
// fetched once in a run and applied to the list's table.

#include "platform/text/CString.h"

class CFeedKind;

// Sets the list's fetched flag first, so a run asks once whatever happens.
// True when the reply was read to its end and every piece of it stored;
// false when it could not be opened, read or stored, or lost a damaged
// record (the pieces stored before stay stored, and the records around a
// damaged one are stored).
bool FetchLatestFeed(const CFeedKind& kind);

// One record as the reader hands it on: "Add" inserts an entry not yet
// stored, "Delete" removes a stored one; anything else does nothing.
void StoreFeedRecord(const CFeedKind& kind, const CString& record);
void StoreEntryRecord(const CString& record);
void StoreArticleRecord(const CString& record);
