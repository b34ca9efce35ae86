#pragma once
// The rows that keep a guest's place or name beside its id, as one step of
// a guest's change: a removed seat and party place, and "First Last"
// renamed in the seats, the diets and the party places. Each raises
// CDbError when a statement fails, so it runs inside the change that calls
// it (RunPlanChange) and fails that change whole.

#include "plan/guests/CGuestPlaces.h"

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

class CGuestPlaceRows {
public:
    static void Remove(CDbConnection& plan, int guestId, const CGuestPlaces& places);
    // Nothing is written when neither the first nor the last name changed
    // (case counts; middle names are no part of the copies).
    static void Rename(CDbConnection& plan, int guestId, const CString& oldFirstName, const CString& oldLastName,
                       const CString& firstName, const CString& lastName);
};
