#pragma once
// The events of the honeymoon itinerary: each on a day of the honeymoon
// (1 for its first) at a time. Each routine is one change of the plan;
// false or -1 when it failed, with the plan as it was.

#include "platform/text/CString.h"

#include <vector>

class CHoneymoonEvents {
public:
    // The new event's id, or -1.
    static int AddEvent(int day, int hour, int minute, const CString& description);
    static bool EditEvent(int eventId, int day, int hour, int minute, const CString& description);
    static bool RemoveEvent(int eventId);

    // Moves the event a day back (step -1) or forward (+1) from the day
    // stored. An event on the first day goes no further back, one on the
    // last day (duration) no further forward: that is no change, and true.
    static bool MoveEvent(int eventId, int step, int duration);
    // The same for each of the events (those the itinerary shows), in one
    // change.
    static bool MoveEvents(const std::vector<int>& eventIds, int step, int duration);
};
