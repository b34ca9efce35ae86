#pragma once
// The events of the honeymoon itinerary: each on a day of the honeymoon
// (1 for its first) at a time. Each routine is one change of the plan;
// false or -1 when it failed, with the plan as it was.

#include "platform/text/CString.h"

#include <vector>

// An event as the itinerary shows it, for a move of all of them.
struct CHoneymoonEventDay {
    int m_ID;
    int m_DayDue;
};

class CHoneymoonEvents {
public:
    // The new event's id, or -1.
    static int AddEvent(int day, int hour, int minute, const CString& description);
    static bool EditEvent(int eventId, int day, int hour, int minute, const CString& description);
    static bool RemoveEvent(int eventId);

    // Moves the event a day back (step -1) or forward (+1). An event on
    // the first day goes no further back, one on the last day (duration)
    // no further forward: that is no change, and true.
    static bool MoveEvent(int eventId, int dayDue, int step, int duration);
    // The same for every event, in one change.
    static bool MoveEvents(const std::vector<CHoneymoonEventDay>& events, int step, int duration);
};
