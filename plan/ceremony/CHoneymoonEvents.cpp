#include "plan/ceremony/CHoneymoonEvents.h"

#include "plan/PlanChange.h"

namespace {

// Whether a move by step keeps the event within the honeymoon's days.
bool StaysWithin(int dayDue, int step, int duration)
{
    return (step < 0 && dayDue > 1) || (step > 0 && dayDue < duration);
}

void SetDay(CDbConnection& plan, int eventId, int day)
{
    plan.Execute("UPDATE HoneymoonItineraryItems SET DayDue=? WHERE ID=?", {day, eventId});
}

} // namespace

int CHoneymoonEvents::AddEvent(int day, int hour, int minute, const CString& description)
{
    std::int64_t id = -1;
    const bool added = RunPlanChange([&](CDbConnection& plan) {
        id = plan.ExecuteInsert(
            "INSERT INTO HoneymoonItineraryItems (DayDue, TimeHour,TimeMinute, Description) VALUES (?, ?, ?, ?)",
            {day, hour, minute, description});
    });
    return added ? static_cast<int>(id) : -1;
}

bool CHoneymoonEvents::EditEvent(int eventId, int day, int hour, int minute, const CString& description)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE HoneymoonItineraryItems SET DayDue=?, TimeHour=?,TimeMinute=?, Description=? WHERE ID=?",
                     {day, hour, minute, description, eventId});
    });
}

bool CHoneymoonEvents::RemoveEvent(int eventId)
{
    return RunPlanChange(
        [&](CDbConnection& plan) { plan.Execute("DELETE FROM HoneymoonItineraryItems WHERE ID=?", {eventId}); });
}

bool CHoneymoonEvents::MoveEvent(int eventId, int dayDue, int step, int duration)
{
    if (!StaysWithin(dayDue, step, duration))
        return true;
    return RunPlanChange([&](CDbConnection& plan) { SetDay(plan, eventId, dayDue + step); });
}

bool CHoneymoonEvents::MoveEvents(const std::vector<CHoneymoonEventDay>& events, int step, int duration)
{
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CHoneymoonEventDay& event : events)
            if (StaysWithin(event.m_DayDue, step, duration))
                SetDay(plan, event.m_ID, event.m_DayDue + step);
    });
}
