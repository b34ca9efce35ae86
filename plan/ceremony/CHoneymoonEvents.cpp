/*
 * Adds, edits, removes and moves rows of HoneymoonItineraryItems, each routine as one
 * RunPlanChange under a writing routine. Moves go through MoveDay, which reads the stored day and
 * lets StaysWithin decide. The caller's idea of the day plays no part, and a day never leaves the
 * range 1 to duration by a move.
 */
#include "plan/ceremony/CHoneymoonEvents.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "platform/db/CDbRecordset.h"

namespace {

// Whether a move by step keeps the event within the honeymoon's days.
bool StaysWithin(int dayDue, int step, int duration)
{
    // A step of 0 never moves. For example, day 1 with step -1 is false, day 5 of 5 with +1 is
    // false, and day 3 with +1 is true.
    return (step < 0 && dayDue > 1) || (step > 0 && dayDue < duration);
}

// Moves the event a step from the day it holds as stored; one no longer
// stored stays gone.
void MoveDay(CDbConnection& plan, int eventId, int step, int duration)
{
    CDbRecordset event;
    event.Open(plan, "SELECT DayDue FROM HoneymoonItineraryItems WHERE ID=?", {eventId});
    // An event already deleted makes no change, and the plan change still commits.
    if (event.IsEOF())
        return;
    // Each move starts from the current stored day, so in MoveEvents each event moves from its own
    // day.
    const int day = static_cast<int>(event.GetField("DayDue").AsInteger());
    if (StaysWithin(day, step, duration))
        plan.Execute("UPDATE HoneymoonItineraryItems SET DayDue=? WHERE ID=?", {day + step, eventId});
}

} // namespace

int CHoneymoonEvents::AddEvent(int day, int hour, int minute, const CString& description)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    const bool added = RunPlanChange([&](CDbConnection& plan) {
        id = plan.ExecuteInsert(
            "INSERT INTO HoneymoonItineraryItems (DayDue, TimeHour,TimeMinute, Description) VALUES (?, ?, ?, ?)",
            {day, hour, minute, description});
    });
    // -1 when the change failed, even if the insert had already set id.
    return added ? static_cast<int>(id) : -1;
}

bool CHoneymoonEvents::EditEvent(int eventId, int day, int hour, int minute, const CString& description)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE HoneymoonItineraryItems SET DayDue=?, TimeHour=?,TimeMinute=?, Description=? WHERE ID=?",
                     {day, hour, minute, description, eventId});
    });
}

bool CHoneymoonEvents::RemoveEvent(int eventId)
{
    const CWritingRoutine routine;
    return RunPlanChange(
        [&](CDbConnection& plan) { plan.Execute("DELETE FROM HoneymoonItineraryItems WHERE ID=?", {eventId}); });
}

bool CHoneymoonEvents::MoveEvent(int eventId, int step, int duration)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) { MoveDay(plan, eventId, step, duration); });
}

bool CHoneymoonEvents::MoveEvents(const std::vector<int>& eventIds, int step, int duration)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Events are checked one by one, so one on the first day stays while the rest move back. A
        // failure for any event leaves the plan as it was for all of them.
        for (int eventId : eventIds)
            MoveDay(plan, eventId, step, duration);
    });
}
