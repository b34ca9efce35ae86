// The ceremony planners' saves under the crash tests: the music lists (a
// removal numbering the rest afresh), the reception and honeymoon
// itineraries, the vows written and written again with their sample, and the
// order of service and the honeymoon details, written over those stored or
// into a plan without them.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "data/DatabaseRoutines.h"
#include "plan/ceremony/CHoneymoonDetails.h"
#include "plan/ceremony/CHoneymoonEvents.h"
#include "plan/ceremony/CMusicHeadings.h"
#include "plan/ceremony/CMusicOrder.h"
#include "plan/ceremony/CMusicSongs.h"
#include "plan/ceremony/COrderOfService.h"
#include "plan/ceremony/CReceptionEvents.h"
#include "plan/ceremony/CVows.h"
#include "platform/db/CDbRecordset.h"

#include <cstdlib>
#include <vector>

namespace {

// The kill loop's songs and headings go to the reception list.
constexpr bool RECEPTION = true;

// The ids the query finds on the plan, in its order.
std::vector<int> IdsOf(const std::string& sql, const CDbParams& params = {})
{
    // The query runs on the main connection, not on a plan passed in, so this is used only by
    // set-ups.
    std::vector<int> ids;
    CDbRecordset rows;
    rows.Open(g_MainConnection, sql, params);
    // Reads the "ID" column of each row, so the query must select a column of that name.
    for (; !rows.IsEOF(); rows.MoveNext())
        ids.push_back(static_cast<int>(rows.GetField("ID").AsInteger()));
    return ids;
}

// Looks only at reception songs, matching the RECEPTION list used by every song scenario.
std::string ExpectSongs(CDbConnection& plan, const std::string& title, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle=?", {title}, expected);
}

// A heading of change n with its two songs, in their own changes (not
// acknowledged); its id, or -1.
int HeadingWithSongs(int n, const std::string& word)
{
    // The heading is added first and then its two songs, " First" before " Second". If any step
    // fails, -1 is returned and the parts already stored are kept.
    const int heading = CMusicHeadings::AddHeading(RECEPTION, KillName(n, word));
    if (heading < 0 || CMusicSongs::AddSong(RECEPTION, heading, KillName(n, word + " First")) < 0 ||
        CMusicSongs::AddSong(RECEPTION, heading, KillName(n, word + " Second")) < 0)
        return -1;
    return heading;
}

// The honeymoon details of change n, each value telling n.
int DurationOf(int n)
{
    // The duration grows with n and is never below 1. HoneymoonDetailsOf relies on this: a later
    // change always stores a larger duration.
    return n + 1;
}

// Each detail is a scalar subquery, so the query gives one row even when a setting is missing,
// with that column null. Start joins the three values with '/'.
const char* const DETAILS =
    "SELECT (SELECT Value1 FROM Settings WHERE Name='HoneymoonDuration') AS Duration, "
    "(SELECT Value1 FROM Settings WHERE Name='HoneymoonLocation') AS Location, "
    "(SELECT Value1 || '/' || Value2 || '/' || Value3 FROM Settings WHERE Name='HoneymoonStartDate') AS Start";

// The sample vows are filled only into a plan without vows: the scenario
// that fills them first empties the table and notes the change that did it
// in a row of its own, so the checks tell a vow it wiped from a lost one.
int VowsWipedBy(CDbConnection& plan)
{
    // Gives -1 when no wipe has been noted. Otherwise it gives the n stored by WipeVows.
    CDbRecordset wiped;
    wiped.Open(plan, "SELECT Value1 FROM Settings WHERE Name='KillVowsWiped'");
    return wiped.IsEOF() ? -1 : std::atoi(wiped.GetField("Value1").AsText().c_str());
}

bool WipeVows(int n)
{
    // The emptied table, the reset flag and the noted change commit together. A kill therefore
    // never leaves the vows wiped without a note.
    try {
        CDbTransaction transaction(g_MainConnection);
        g_MainConnection.Execute("DELETE FROM Vows");
        // The flag is set to a value other than '1', so the later checks for '1' pass only after
        // the sample vows are filled.
        g_MainConnection.Execute("UPDATE Settings SET Value1='9999' WHERE Name='VowsBeenInBefore'");
        // The old note is deleted before the new one is inserted, so at most one KillVowsWiped row
        // exists for VowsWipedBy to read.
        g_MainConnection.Execute("DELETE FROM Settings WHERE Name='KillVowsWiped'");
        g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', 'KillVowsWiped', ?)",
                                 {std::to_string(n)});
        transaction.Commit();
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

// The condition is joined after "AND" and cannot be empty, so callers pass "1" when they need no
// extra test.
std::string HoneymoonEvents(CDbConnection& plan, const std::string& description, const char* condition,
                            long long expected)
{
    return ExpectCount(plan,
                       std::string("SELECT count(*) AS n FROM HoneymoonItineraryItems WHERE Description=? AND ") +
                           condition,
                       {description}, expected);
}

std::string StartOf(int n)
{
    // Rebuilds the start date that SaveHoneymoon stores, as day/month/year. For n=30 it gives
    // "3/7/2030".
    return std::to_string(1 + n % 28) + "/" + std::to_string(1 + n % 12) + "/2030";
}

bool SaveHoneymoon(int n)
{
    // Uses the same formulas as StartOf and DurationOf, so the last check can rebuild every detail
    // from the n found in the location.
    return CHoneymoonDetails::Save(1 + n % 28, 1 + n % 12, 2030, DurationOf(n), KillName(n, "Place"));
}

// The reception events without a description, but for those prepared so
// that an edit gives them one.
const char* const kBareEvents =
    "SELECT count(*) AS n FROM ReceptionItineraryItems WHERE ID NOT IN (SELECT ReceptionItineraryItemID FROM "
    "ReceptionItineraryDescriptions) AND ID NOT IN (SELECT CAST(Value1 AS INTEGER) FROM Settings WHERE Name LIKE "
    "'Kill Bare Event %')";

// The details and the order of service may be taken away by a change that
// writes them into a plan without them.
constexpr const char* kHoneymoonWiped = "honeymoon details";
constexpr const char* kOrderOfServiceWiped = "order of service";

// The stored details are those of change n or of a later one that
// committed before the kill.
std::string HoneymoonDetailsOf(CDbConnection& plan, int n)
{
    // Reads the stored duration and compares it with the one change n wrote.
    CDbRecordset details;
    details.Open(plan, DETAILS);
    const int stored = std::atoi(details.GetField("Duration").AsText().c_str());
    // For n=5 the stored duration must be at least 6, and 8 from change 7 also passes. A smaller
    // value is reported unless a change that wipes the details explains it.
    return stored >= DurationOf(n) ? ""
                                   : UnlessWiped(plan, kHoneymoonWiped, n,
                                                 "honeymoon duration " + std::to_string(stored) + "; ");
}

std::string OrderOfServiceOf(CDbConnection& plan, int n)
{
    // The latest row comes first through rowid DESC. LatestIsAtLeast judges it against n, and
    // UnlessWiped excuses its absence after a wipe.
    return UnlessWiped(plan, kOrderOfServiceWiped, n,
                       LatestIsAtLeast(plan,
                                       "SELECT OrderOfServiceText AS v FROM OrderOfService WHERE WeddingPlanID=0 "
                                       "ORDER BY rowid DESC",
                                       n));
}

CSaveScenarios::Add added(
    {
        {"add a song",
         {"CMusicSongs::AddSong"},
         [](int n) { return CallRoutine([&] { return CMusicSongs::AddSong(RECEPTION, 1, KillName(n, "Song")) >= 0; }); },
         [](CDbConnection& plan, int n) { return ExpectSongs(plan, KillName(n, "Song"), 1); }},
        {"rename a song",
         {"CMusicSongs::RenameSong"},
         [](int n) {
             // The song is added outside CallRoutine, so only the rename is under watch.
             const int song = CMusicSongs::AddSong(RECEPTION, 1, KillName(n, "Unnamed Song"));
             return song >= 0 &&
                    CallRoutine([&] { return CMusicSongs::RenameSong(RECEPTION, song, KillName(n, "Renamed Song")); });
         },
         [](CDbConnection& plan, int n) {
             // The new title must be stored once and the old title not at all, which shows the
             // rename changed the row in place.
             return ExpectSongs(plan, KillName(n, "Renamed Song"), 1) + ExpectSongs(plan, KillName(n, "Unnamed Song"), 0);
         }},
        {"attach a file to a song",
         {"CMusicSongs::AttachFile"},
         [](int n) {
             const int song = CMusicSongs::AddSong(RECEPTION, 1, KillName(n, "Attached Song"));
             return song >= 0 && CallRoutine([&] {
                 // The path is built from the "Song" name, not the song's own title, and the check
                 // rebuilds the same path.
                 return CMusicSongs::AttachFile(RECEPTION, song, "/home/kill/" + KillName(n, "Song") + ".mp3");
             });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle=? AND AttachedFile=?",
                                {KillName(n, "Attached Song"), "/home/kill/" + KillName(n, "Song") + ".mp3"}, 1);
         }},
        {"remove a song, the rest of its heading numbered afresh",
         {"CMusicSongs::RemoveSong"},
         [](int n) {
             // The heading and its two songs are made first, each in a change of its own.
             const int heading = HeadingWithSongs(n, "Drop");
             if (heading < 0)
                 return false;
             // Ordered by place, songs[0] is the first song. Removing it should leave the second
             // song on place 0.
             const std::vector<int> songs =
                 IdsOf("SELECT ID FROM ReceptionMusicSongs WHERE CategoryID=? ORDER BY MyIndex", {heading});
             return songs.size() == 2 &&
                    CallRoutine([&] { return CMusicSongs::RemoveSong(RECEPTION, songs[0]); });
         },
         [](CDbConnection& plan, int n) {
             // The first song must be gone and the second must now sit at MyIndex 0.
             return ExpectSongs(plan, KillName(n, "Drop First"), 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle=? AND MyIndex=0",
                                {KillName(n, "Drop Second")}, 1);
         }},
        {"move a song up",
         {"CMusicOrder::Move"},
         [](int n) {
             const int heading = HeadingWithSongs(n, "Order");
             if (heading < 0)
                 return false;
             const std::vector<int> songs =
                 IdsOf("SELECT ID FROM ReceptionMusicSongs WHERE CategoryID=? ORDER BY MyIndex", {heading});
             // The size check guards the two indexes. Only a result of MusicMove::Moved counts as
             // success.
             return songs.size() == 2 && CallRoutine([&] {
                 return CMusicOrder::Move(RECEPTION, MusicList::Songs, songs[1], songs[0], -1) == MusicMove::Moved;
             });
         },
         [](CDbConnection& plan, int n) {
             // Both songs are under one heading through the join. Second must end with the smaller
             // place.
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionMusicSongs s JOIN ReceptionMusicSongs t "
                                "ON s.CategoryID=t.CategoryID WHERE s.SongTitle=? AND t.SongTitle=? "
                                "AND s.MyIndex < t.MyIndex",
                                {KillName(n, "Order Second"), KillName(n, "Order First")}, 1);
         }},
        {"add a music heading",
         {"CMusicHeadings::AddHeading"},
         [](int n) { return CallRoutine([&] { return CMusicHeadings::AddHeading(RECEPTION, KillName(n, "Heading")) >= 0; }); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongCategories WHERE Title=?",
                                {KillName(n, "Heading")}, 1);
         }},
        {"rename a music heading",
         {"CMusicHeadings::RenameHeading"},
         [](int n) {
             // The heading is added outside CallRoutine, so only RenameHeading is under watch.
             const int heading = CMusicHeadings::AddHeading(RECEPTION, KillName(n, "Unnamed Heading"));
             return heading >= 0 && CallRoutine([&] {
                 return CMusicHeadings::RenameHeading(RECEPTION, heading, KillName(n, "Renamed Heading"));
             });
         },
         [](CDbConnection& plan, int n) {
             // Only the new title is checked.
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongCategories WHERE Title=?",
                                {KillName(n, "Renamed Heading")}, 1);
         }},
        {"move a music heading up",
         {"CMusicOrder::Move"},
         [](int n) {
             // The two last headings: "Lower Heading" moves above "Upper Heading".
             const int upper = CMusicHeadings::AddHeading(RECEPTION, KillName(n, "Upper Heading"));
             // Lower is added second, so it starts below Upper.
             const int lower = CMusicHeadings::AddHeading(RECEPTION, KillName(n, "Lower Heading"));
             return upper >= 0 && lower >= 0 && CallRoutine([&] {
                        return CMusicOrder::Move(RECEPTION, MusicList::Headings, lower, upper, -1) == MusicMove::Moved;
                    });
         },
         [](CDbConnection& plan, int n) {
             // Lower must now have a smaller MyIndex than Upper.
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionMusicSongCategories l, "
                                "ReceptionMusicSongCategories u WHERE l.Title=? AND u.Title=? AND "
                                "l.MyIndex < u.MyIndex",
                                {KillName(n, "Lower Heading"), KillName(n, "Upper Heading")}, 1);
         }},
        {"delete a heading with its songs, the rest numbered afresh",
         {"CMusicHeadings::RemoveHeading"},
         [](int n) {
             // The heading goes from before the last, which takes its place.
             const int heading = HeadingWithSongs(n, "Gone");
             // "Kept Heading" is added after "Gone", so the removed heading is not the last. The
             // kept one must close up over its place.
             if (heading < 0 || CMusicHeadings::AddHeading(RECEPTION, KillName(n, "Kept Heading")) < 0)
                 return false;
             return CallRoutine([&] { return CMusicHeadings::RemoveHeading(RECEPTION, heading); });
         },
         [](CDbConnection& plan, int n) {
             // The heading and both of its songs must be gone. The kept heading must sit inside
             // 0..count-1.
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongCategories WHERE Title=?",
                                {KillName(n, "Gone")}, 0) +
                    ExpectSongs(plan, KillName(n, "Gone First"), 0) + ExpectSongs(plan, KillName(n, "Gone Second"), 0) +
                    ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionMusicSongCategories WHERE Title=? AND MyIndex < "
                                "(SELECT count(*) FROM ReceptionMusicSongCategories)",
                                {KillName(n, "Kept Heading")}, 1);
         }},
        {"add a reception event",
         {"CReceptionEvents::AddEvent"},
         [](int n) {
             // The hour and minute stay in range through n % 24 and n % 60. For n=70 the event is
             // at 22:10.
             return CallRoutine([&] { return CReceptionEvents::AddEvent(n % 24, n % 60, KillName(n, "Reception")) >= 0; });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionItineraryDescriptions d JOIN "
                                "ReceptionItineraryItems i ON i.ID=d.ReceptionItineraryItemID WHERE d.Description=?",
                                {KillName(n, "Reception")}, 1);
         }},
        {"edit a reception event",
         {"CReceptionEvents::EditEvent"},
         [](int n) {
             const int event = CReceptionEvents::AddEvent(0, 0, KillName(n, "Reception Draft"));
             if (event < 0)
                 return false;
             // EditEvent takes the description's id as well as the event's, so the id is read back
             // after the add.
             const std::vector<int> description =
                 IdsOf("SELECT ID FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {event});
             // An empty result means the add stored no description, and the set-up then fails.
             return !description.empty() && CallRoutine([&] {
                 return CReceptionEvents::EditEvent(event, description[0], 23, 59, KillName(n, "Reception Final"));
             });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionItineraryDescriptions d JOIN "
                                "ReceptionItineraryItems i ON i.ID=d.ReceptionItineraryItemID WHERE d.Description=? "
                                "AND i.TimeDueHour=23 AND i.TimeDueMinute=59",
                                {KillName(n, "Reception Final")}, 1);
         }},
        {"give a reception event its first description",
         {"CReceptionEvents::EditEvent"},
         [](int n) {
             // An event an older version stored without a description (noted
             // as such, for the invariant): the edit adds its first one.
             int event = -1;
             try {
                 CDbTransaction transaction(g_MainConnection);
                 // The event is inserted directly, without a description, inside one transaction
                 // with its note.
                 event = static_cast<int>(g_MainConnection.ExecuteInsert(
                     "INSERT INTO ReceptionItineraryItems (TimeDueHour, TimeDueMinute) VALUES (0, 0)"));
                 // The note stores the event id under a "Kill Bare Event" name. kBareEvents leaves
                 // this event out while it still has no description.
                 g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', ?, ?)",
                                          {KillName(n, "Bare Event"), event});
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             // Passes 0 as the description id, because this event has no description yet.
             return CallRoutine(
                 [&] { return CReceptionEvents::EditEvent(event, 0, 22, 30, KillName(n, "Reception Described")); });
         },
         [](CDbConnection& plan, int n) {
             // The new description must be joined to the event with the edited time, 22:30.
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionItineraryDescriptions d JOIN "
                                "ReceptionItineraryItems i ON i.ID=d.ReceptionItineraryItemID WHERE d.Description=? "
                                "AND i.TimeDueHour=22 AND i.TimeDueMinute=30",
                                {KillName(n, "Reception Described")}, 1);
         }},
        {"delete a reception event",
         {"CReceptionEvents::RemoveEvent"},
         [](int n) {
             // The event is added outside CallRoutine, so only RemoveEvent is under watch.
             const int event = CReceptionEvents::AddEvent(1, 1, KillName(n, "Reception Gone"));
             return event >= 0 && CallRoutine([&] { return CReceptionEvents::RemoveEvent(event); });
         },
         // The description is gone, and no event is left without one.
         [](CDbConnection& plan, int n) {
             // A removal cut off between its two tables would leave either the description or a
             // bare event, and one of the two counts would catch it.
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionItineraryDescriptions WHERE Description=?",
                                {KillName(n, "Reception Gone")}, 0) +
                    ExpectCount(plan, kBareEvents, {}, 0);
         }},
        {"add a honeymoon event",
         {"CHoneymoonEvents::AddEvent"},
         [](int n) { return CallRoutine([&] { return CHoneymoonEvents::AddEvent(1, 8, 30, KillName(n, "Trip")) >= 0; }); },
         [](CDbConnection& plan, int n) { return HoneymoonEvents(plan, KillName(n, "Trip"), "TimeHour=8", 1); }},
        {"edit a honeymoon event",
         {"CHoneymoonEvents::EditEvent"},
         [](int n) {
             // The event starts on day 1 at 8:30 and is edited to day 2 at 21:15.
             const int event = CHoneymoonEvents::AddEvent(1, 8, 30, KillName(n, "Trip Draft"));
             return event >= 0 &&
                    CallRoutine([&] { return CHoneymoonEvents::EditEvent(event, 2, 21, 15, KillName(n, "Trip Final")); });
         },
         [](CDbConnection& plan, int n) {
             // Only a row with the new description and every edited field counts.
             return HoneymoonEvents(plan, KillName(n, "Trip Final"), "DayDue=2 AND TimeHour=21 AND TimeMinute=15", 1);
         }},
        {"delete a honeymoon event",
         {"CHoneymoonEvents::RemoveEvent"},
         [](int n) {
             const int event = CHoneymoonEvents::AddEvent(1, 8, 30, KillName(n, "Trip Gone"));
             // The check passes "1" as its condition, so any row left with the name fails it.
             return event >= 0 && CallRoutine([&] { return CHoneymoonEvents::RemoveEvent(event); });
         },
         [](CDbConnection& plan, int n) { return HoneymoonEvents(plan, KillName(n, "Trip Gone"), "1", 0); }},
        {"move a honeymoon event a day on",
         {"CHoneymoonEvents::MoveEvent"},
         [](int n) {
             // The event starts on day 1. The check expects DayDue 2 after the move.
             const int event = CHoneymoonEvents::AddEvent(1, 8, 30, KillName(n, "Trip Moved"));
             return event >= 0 && CallRoutine([&] { return CHoneymoonEvents::MoveEvent(event, +1, 3); });
         },
         [](CDbConnection& plan, int n) { return HoneymoonEvents(plan, KillName(n, "Trip Moved"), "DayDue=2", 1); }},
        {"move the honeymoon events a day on",
         {"CHoneymoonEvents::MoveEvents"},
         [](int n) {
             // Two events share one description on days 1 and 2. After the move they should be on
             // days 2 and 3.
             const int first = CHoneymoonEvents::AddEvent(1, 9, 0, KillName(n, "Honeymoon"));
             const int second = CHoneymoonEvents::AddEvent(2, 9, 0, KillName(n, "Honeymoon"));
             return first >= 0 && second >= 0 &&
                    CallRoutine([&] { return CHoneymoonEvents::MoveEvents({first, second}, +1, 3); });
         },
         [](CDbConnection& plan, int n) {
             // Both must be found on days 2 and 3. The invariant below separately catches a move
             // that stopped after one event.
             return HoneymoonEvents(plan, KillName(n, "Honeymoon"), "DayDue IN (2, 3)", 2);
         }},
        {"save a person's vows",
         {"CVows::Store"},
         [](int n) { return CallRoutine([&] { return CVows::Store(KillName(n, "Person"), KillName(n, "Vow")); }); },
         [](CDbConnection& plan, int n) -> std::string {
             // A wipe by a later change may have emptied the vows of change n, so the check is
             // skipped then.
             if (VowsWipedBy(plan) > n)
                 return "";
             return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE WhoseVow=? AND Vow=?",
                                {KillName(n, "Person"), KillName(n, "Vow")}, 1);
         }},
        {"write a person's vows again",
         {"CVows::Store"},
         [](int n) {
             // The draft is stored outside CallRoutine. Only the second Store, writing over it, is
             // under watch.
             return CVows::Store(KillName(n, "Rewriter"), KillName(n, "Draft")) &&
                    CallRoutine([&] { return CVows::Store(KillName(n, "Rewriter"), KillName(n, "Final")); });
         },
         [](CDbConnection& plan, int n) -> std::string {
             if (VowsWipedBy(plan) > n)
                 return "";
             // The final vow must be stored once and the draft nowhere, which shows the second
             // Store replaced the first.
             return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE WhoseVow=? AND Vow=?",
                                {KillName(n, "Rewriter"), KillName(n, "Final")}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE Vow=?", {KillName(n, "Draft")}, 0);
         }},
        {"choose whose vows to show",
         {"CVows::Choose"},
         [](int n) { return CallRoutine([&] { return CVows::Choose(KillName(n, "Person")); }); },
         [](CDbConnection& plan, int n) {
             // Passes when the latest chosen value is that of change n or of a later one.
             return LatestIsAtLeast(plan, "SELECT Value1 AS v FROM Settings WHERE Name='VowsSelected'", n);
         }},
        {"fill the sample vows on a first visit",
         {"CVows::SeedOnFirstVisit"},
         [](int n) { return WipeVows(n) && CallRoutine([&] { return CVows::SeedOnFirstVisit(KillName(n, "Sample")); }); },
         [](CDbConnection& plan, int n) -> std::string {
             if (VowsWipedBy(plan) > n)
                 return "";
             // Both sample vows of change n must be present, and the flag must read '1'.
             return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE Vow=?", {KillName(n, "Sample")}, 2) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name='VowsBeenInBefore' AND Value1='1'",
                                {}, 1);
         }},
        {"write the order of service",
         {"COrderOfService::Store"},
         [](int n) { return CallRoutine([&] { return COrderOfService::Store(KillName(n, "Service")); }); },
         OrderOfServiceOf},
        {"write the order of service into a plan without one",
         {"COrderOfService::Store"},
         [](int n) {
             // The wipe is marked before the delete, so a kill after either step is excused by
             // UnlessWiped. && stops at the first failure.
             return MarkWiped(kOrderOfServiceWiped, n) &&
                    ExecuteSql(g_MainConnection, "DELETE FROM OrderOfService WHERE WeddingPlanID=0") &&
                    CallRoutine([&] { return COrderOfService::Store(KillName(n, "Service")); });
         },
         OrderOfServiceOf},
        {"save the honeymoon details",
         {"CHoneymoonDetails::Save"},
         [](int n) { return CallRoutine([&] { return SaveHoneymoon(n); }); },
         HoneymoonDetailsOf},
        {"save the honeymoon details into a plan without them",
         {"CHoneymoonDetails::Save"},
         [](int n) {
             // The same order as for the order of service: mark, delete every HONEYMOON setting,
             // then save.
             return MarkWiped(kHoneymoonWiped, n) &&
                    ExecuteSql(g_MainConnection, "DELETE FROM Settings WHERE Type='HONEYMOON'") &&
                    CallRoutine([&] { return SaveHoneymoon(n); });
         },
         HoneymoonDetailsOf},
    },
    {
        // No song is left without its heading by a delete killed halfway,
        // and each list of the loop's own holds every place once.
        [](CDbConnection& plan) -> std::string {
            // Only songs of the "Gone" scenario are counted, since only that scenario removes
            // headings.
            long long orphans = CountOf(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle LIKE "
                                              "'Kill Gone %' AND CategoryID NOT IN "
                                              "(SELECT ID FROM ReceptionMusicSongCategories)");
            // Count minus distinct heading/place pairs. For example, two "Order" songs of one
            // heading both on place 0 give 1.
            long long shared = CountOf(plan, "SELECT count(*) - count(DISTINCT CategoryID || '/' || MyIndex) AS n "
                                             "FROM ReceptionMusicSongs WHERE SongTitle LIKE 'Kill Order %'");
            // Checks every reception heading, not only those made by the loop.
            long long headings = CountOf(plan, "SELECT count(*) - count(DISTINCT MyIndex) AS n "
                                               "FROM ReceptionMusicSongCategories");
            if (orphans == 0 && shared == 0 && headings == 0)
                return "";
            return std::to_string(orphans) + " songs without their heading, " + std::to_string(shared) +
                   " songs sharing a place, " + std::to_string(headings) + " headings sharing a place; ";
        },
        // A heading a song was removed from holds its other song at the first
        // place, or both songs where they were.
        [](CDbConnection& plan) {
            // A "Drop" heading's places, in order, must read '0' or '0,1'. '1' alone or '0,0'
            // counts as a removal done by halves.
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM ReceptionMusicSongCategories c WHERE c.Title LIKE "
                                        "'Kill Drop %' AND (SELECT group_concat(MyIndex) FROM (SELECT MyIndex FROM "
                                        "ReceptionMusicSongs WHERE CategoryID=c.ID ORDER BY MyIndex)) NOT IN "
                                        "('0', '0,1')"),
                          "headings with a song removed by halves");
        },
        // Every reception event has its description (but one prepared for
        // an edit to give it its first) and every description its event.
        [](CDbConnection& plan) -> std::string {
            // The event noted as bare for an edit is left out by kBareEvents.
            long long bare = CountOf(plan, kBareEvents);
            // A description whose event is gone shows a delete that stopped between its two
            // tables.
            long long loose = CountOf(plan, "SELECT count(*) AS n FROM ReceptionItineraryDescriptions WHERE "
                                            "ReceptionItineraryItemID NOT IN (SELECT ID FROM ReceptionItineraryItems)");
            if (bare == 0 && loose == 0)
                return "";
            return std::to_string(bare) + " reception events without a description, " + std::to_string(loose) +
                   " descriptions without their event; ";
        },
        // The loop's two honeymoon events of a change moved together: never on one day.
        [](CDbConnection& plan) -> std::string {
            // Groups the loop's honeymoon events by description. A group with fewer distinct days
            // than rows has two events on one day.
            long long halves = CountOf(plan, "SELECT count(*) AS n FROM (SELECT Description FROM "
                                             "HoneymoonItineraryItems WHERE Description LIKE 'Kill Honeymoon %' "
                                             "GROUP BY Description HAVING count(DISTINCT DayDue) < count(*))");
            return halves == 0 ? "" : std::to_string(halves) + " honeymoon moves by halves; ";
        },
        // A visit marked after the last wipe came with both sample vows.
        [](CDbConnection& plan) -> std::string {
            // With no wipe noted, or with the flag not at '1', there is nothing to check.
            const int wiped = VowsWipedBy(plan);
            if (wiped < 0 || CountOf(plan, "SELECT count(*) AS n FROM Settings WHERE Name='VowsBeenInBefore' "
                                           "AND Value1='1'") == 0)
                return "";
            // Both sample vows of the change that did the last wipe must exist.
            return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE Vow=?", {KillName(wiped, "Sample")}, 2);
        },
        // The three honeymoon details are of one save.
        [](CDbConnection& plan) -> std::string {
            CDbRecordset details;
            details.Open(plan, DETAILS);
            const std::string location = details.GetField("Location").AsText();
            // Only details written by the loop are checked, since their location starts with "Kill
            // Place ".
            if (location.rfind("Kill Place ", 0) != 0)
                return "";
            // Takes n from the text after the 11-character "Kill Place " prefix.
            const int n = std::atoi(location.substr(11).c_str());
            const std::string duration = details.GetField("Duration").AsText();
            const std::string start = details.GetField("Start").AsText();
            // Duration and start are rebuilt from n. A mismatch means the three settings come from
            // different saves.
            if (duration == std::to_string(DurationOf(n)) && start == StartOf(n))
                return "";
            return "honeymoon details " + location + ", " + duration + " days from " + start + "; ";
        },
    });

} // namespace
