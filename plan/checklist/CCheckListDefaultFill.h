#pragma once
// The first visit's end: the ready-made tasks placed over the planning
// period, or none, and the mark that the check list was entered.

#include "data/CDateUtil.h"

class CCheckListDefaultFill {
public:
    // Every default task, due by its offset on a plan of planDays from start,
    // and the mark, in one change: a failure leaves the next visit asking
    // again. False with nothing stored when a write failed.
    static bool Fill(const CDate& start, int planDays);
    // The mark alone, when the user chose no ready-made tasks.
    static bool MarkEntered();
};
