#pragma once
// The events of the reception itinerary. An event's description lives in
// a row of its own; the event and its description change together, in one
// change of the plan. False or -1 when a change failed, with the plan as it
// was.

#include "platform/text/CString.h"

class CReceptionEvents {
public:
    // The event with its description; the new event's id, or -1.
    static int AddEvent(int hour, int minute, const CString& description);
    // descriptionId 0: the event has no description row yet, and gets one,
    // so the typed text is kept.
    static bool EditEvent(int eventId, int descriptionId, int hour, int minute, const CString& description);
    // The event with every description stored for it.
    static bool RemoveEvent(int eventId);
};
