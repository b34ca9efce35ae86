// The itineraries' routines: reception events with their description rows,
// honeymoon events and their day moves within the honeymoon, the honeymoon
// details in their three settings; a refused write keeps all as it was.

#include "CCeremonyPlanTest.h"

#include "plan/ceremony/CHoneymoonDetails.h"
#include "plan/ceremony/CHoneymoonEvents.h"
#include "plan/ceremony/CReceptionEvents.h"
#include "tests/support/FixtureWrites.h"

namespace {

// Rows comes from CCeremonyPlanTest; the expected texts show it joining columns with ":" and rows
// with ",".
class ItineraryRoutinesTest : public CCeremonyPlanTest {
protected:
    static std::string Reception()
    {
        // The LEFT JOIN keeps in the list an event that has no description row; an event with two
        // description rows would appear twice.
        return Rows("SELECT i.ID, TimeDueHour, TimeDueMinute, d.Description FROM ReceptionItineraryItems i "
                    "LEFT JOIN ReceptionItineraryDescriptions d ON d.ReceptionItineraryItemID=i.ID ORDER BY i.ID, d.ID");
    }
    static std::string Honeymoon()
    {
        return Rows("SELECT ID, DayDue, TimeHour, TimeMinute, Description FROM HoneymoonItineraryItems ORDER BY ID");
    }
    static std::string Details()
    {
        return Rows("SELECT Name, Value1, Value2, Value3 FROM Settings WHERE Type='HONEYMOON' ORDER BY Name");
    }
};

TEST_F(ItineraryRoutinesTest, AReceptionEventKeepsItsDescriptionInARowOfItsOwn)
{
    // The description is stored with its "\r\n" line break kept, in a
    // ReceptionItineraryDescriptions row that points at the event.
    const int id = CReceptionEvents::AddEvent(9, 5, "First dance\r\nBride's choice");
    ASSERT_GT(id, 0);
    const std::string event = std::to_string(id);
    EXPECT_EQ(Reception(), event + ":9:5:First dance\r\nBride's choice");

    const std::string description =
        Rows("SELECT ID FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {id});
    // EditEvent takes the id of the description row as well as the event's; the single ID that
    // Rows returns is turned into that number.
    ASSERT_TRUE(CReceptionEvents::EditEvent(id, std::stoi(description), 10, 30, "Cake"));
    EXPECT_EQ(Reception(), event + ":10:30:Cake");

    // An event stored without a description gets its row on the first edit.
    const int bare = Insert("INSERT INTO ReceptionItineraryItems (TimeDueHour,TimeDueMinute) VALUES (18, 0)");
    // Description id 0 means there is no row to update, so the edit makes one, and the event then
    // lists as ":18:30:Dinner".
    ASSERT_TRUE(CReceptionEvents::EditEvent(bare, 0, 18, 30, "Dinner"));
    EXPECT_EQ(Reception(), event + ":10:30:Cake," + std::to_string(bare) + ":18:30:Dinner");

    // Removing the event also removes its description row, which the count of 0 checks.
    ASSERT_TRUE(CReceptionEvents::RemoveEvent(id));
    EXPECT_EQ(Reception(), std::to_string(bare) + ":18:30:Dinner");
    EXPECT_EQ(Rows("SELECT count(*) FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {id}), "0");
}

TEST_F(ItineraryRoutinesTest, HoneymoonEventsMoveADayAtATimeWithinTheHoneymoon)
{
    // The arguments are day, hour, minute and text.
    const int first = CHoneymoonEvents::AddEvent(1, 8, 0, "Breakfast");
    const int last = CHoneymoonEvents::AddEvent(3, 20, 15, "Dinner's on us");
    ASSERT_GT(first, 0);
    ASSERT_GT(last, first);
    const std::string a = std::to_string(first) + ":";
    const std::string b = std::to_string(last) + ":";
    EXPECT_EQ(Honeymoon(), a + "1:8:0:Breakfast," + b + "3:20:15:Dinner's on us");

    // A three-day honeymoon: the first day goes no further back, the last no further forward.
    struct {
        int id, step;
        const char* after;
    } moves[] = {{first, -1, "1"}, {first, +1, "2"}, {last, +1, "3"}, {last, -1, "2"}};
    for (const auto& m : moves) {
        // The call still returns true when the day is held at a limit.
        EXPECT_TRUE(CHoneymoonEvents::MoveEvent(m.id, m.step, 3));
        EXPECT_EQ(Rows("SELECT DayDue FROM HoneymoonItineraryItems WHERE ID=?", {m.id}), m.after);
    }
    // Both events start at day 2 and move to 3; the second call leaves them at 3 and still
    // succeeds.
    ASSERT_TRUE(CHoneymoonEvents::MoveEvents({first, last}, +1, 3));
    EXPECT_EQ(Rows("SELECT DayDue FROM HoneymoonItineraryItems ORDER BY ID"), "3,3");
    ASSERT_TRUE(CHoneymoonEvents::MoveEvents({first, last}, +1, 3));
    EXPECT_EQ(Rows("SELECT DayDue FROM HoneymoonItineraryItems ORDER BY ID"), "3,3");

    ASSERT_TRUE(CHoneymoonEvents::EditEvent(first, 2, 9, 30, "Late breakfast"));
    ASSERT_TRUE(CHoneymoonEvents::RemoveEvent(last));
    EXPECT_EQ(Honeymoon(), a + "2:9:30:Late breakfast");
}

TEST_F(ItineraryRoutinesTest, HoneymoonDetailsUpdateTheirRowsOrMakeThemAgain)
{
    // The arguments are start day, month and year, the duration and the location. Each detail is
    // one Settings row, and the start date uses three values.
    ASSERT_TRUE(CHoneymoonDetails::Save(4, 5, 2027, 12, "Lake Garda's shore"));
    const std::string saved =
        "HoneymoonDuration:12::,HoneymoonLocation:Lake Garda's shore::,HoneymoonStartDate:4:5:2027";
    EXPECT_EQ(Details(), saved);
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Type='HONEYMOON'");
    // With the rows deleted, Save has to create them again, and the result is the same text.
    ASSERT_TRUE(CHoneymoonDetails::Save(4, 5, 2027, 12, "Lake Garda's shore"));
    EXPECT_EQ(Details(), saved);
}

TEST_F(ItineraryRoutinesTest, ARefusedWriteKeepsTheItinerariesAsTheyWere)
{
    const int reception = CReceptionEvents::AddEvent(9, 0, "Toasts");
    const int description = std::stoi(
        Rows("SELECT ID FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {reception}));
    const int first = CHoneymoonEvents::AddEvent(1, 8, 0, "Breakfast");
    const int second = CHoneymoonEvents::AddEvent(2, 8, 0, "Boat trip");
    // With the location row gone, saving the details has to INSERT it, which is the statement the
    // last case refuses.
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name='HoneymoonLocation'");
    // Only the update of the second event is refused, so the first event's move, made in the same
    // call, must not stay.
    const std::string two = "NEW.ID=" + std::to_string(second);
    // The add lambdas count any id of 0 or more as success.
    ExpectEachRefused(
        {
            // The last statement of each change refused.
            {"INSERT", "ReceptionItineraryDescriptions", "add a reception event",
             [] { return CReceptionEvents::AddEvent(10, 0, "Speech") >= 0; }},
            {"UPDATE", "ReceptionItineraryDescriptions", "edit a reception event",
             [&] { return CReceptionEvents::EditEvent(reception, description, 11, 0, "Speech"); }},
            {"DELETE", "ReceptionItineraryItems", "delete a reception event",
             [&] { return CReceptionEvents::RemoveEvent(reception); }},
            {"INSERT", "HoneymoonItineraryItems", "add a honeymoon event",
             [] { return CHoneymoonEvents::AddEvent(1, 9, 0, "Swim") >= 0; }},
            {"UPDATE", "HoneymoonItineraryItems", "edit a honeymoon event",
             [&] { return CHoneymoonEvents::EditEvent(first, 2, 9, 0, "Swim"); }},
            {"UPDATE", "HoneymoonItineraryItems", "move a honeymoon event",
             [&] { return CHoneymoonEvents::MoveEvent(first, +1, 3); }},
            {"UPDATE", "HoneymoonItineraryItems", "move every honeymoon event",
             [&] { return CHoneymoonEvents::MoveEvents({first, second}, +1, 3); }, two},
            {"DELETE", "HoneymoonItineraryItems", "delete a honeymoon event",
             [&] { return CHoneymoonEvents::RemoveEvent(first); }},
            {"INSERT", "Settings", "save the honeymoon details",
             [] { return CHoneymoonDetails::Save(1, 2, 2028, 5, "Rome"); }},
        },
        [] { return Reception() + "/" + Honeymoon() + "/" + Details(); });
}

} // namespace
