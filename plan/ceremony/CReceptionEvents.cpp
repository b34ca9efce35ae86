/*
 * Adds, edits and removes reception itinerary events. Each event is a ReceptionItineraryItems row,
 * and its descriptions are rows in ReceptionItineraryDescriptions that point back through
 * ReceptionItineraryItemID. Each routine writes the event and its description inside one
 * RunPlanChange call.
 */
#include "plan/ceremony/CReceptionEvents.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

namespace {

void AddDescription(CDbConnection& plan, std::int64_t eventId, const CString& description)
{
    plan.Execute("INSERT INTO ReceptionItineraryDescriptions (Description,ReceptionItineraryItemID) VALUES (?, ?)",
                 {description, static_cast<long long>(eventId)});
}

} // namespace

int CReceptionEvents::AddEvent(int hour, int minute, const CString& description)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    const bool added = RunPlanChange([&](CDbConnection& plan) {
        // The description row needs the new event's id, so the event is inserted first. id stays
        // -1 unless that insert ran.
        id = plan.ExecuteInsert("INSERT INTO ReceptionItineraryItems (TimeDueHour,TimeDueMinute) VALUES (?, ?)",
                                {hour, minute});
        AddDescription(plan, id, description);
    });
    return added ? static_cast<int>(id) : -1;
}

bool CReceptionEvents::EditEvent(int eventId, int descriptionId, int hour, int minute, const CString& description)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE ReceptionItineraryItems SET TimeDueHour=?,TimeDueMinute=? WHERE ID=?",
                     {hour, minute, eventId});
        // With 0, an UPDATE by ID would match no row and drop the typed text. So a new row is
        // inserted under eventId instead.
        if (descriptionId == 0)
            AddDescription(plan, eventId, description);
        else
            plan.Execute("UPDATE ReceptionItineraryDescriptions SET Description=? WHERE ID=?",
                         {description, descriptionId});
    });
}

bool CReceptionEvents::RemoveEvent(int eventId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Descriptions go before their event, so no step leaves description rows pointing at an
        // event already deleted.
        plan.Execute("DELETE FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {eventId});
        plan.Execute("DELETE FROM ReceptionItineraryItems WHERE ID=?", {eventId});
    });
}
