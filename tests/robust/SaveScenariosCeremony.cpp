// The ceremony planners' saves under the kill loop: the music lists, the
// reception and honeymoon itineraries, the vows with their sample and the
// honeymoon details.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "data/DatabaseRoutines.h"
#include "plan/ceremony/CHoneymoonDetails.h"
#include "plan/ceremony/CHoneymoonEvents.h"
#include "plan/ceremony/CMusicHeadings.h"
#include "plan/ceremony/CMusicOrder.h"
#include "plan/ceremony/CMusicSongs.h"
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
    std::vector<int> ids;
    CDbRecordset rows;
    rows.Open(g_MainConnection, sql, params);
    for (; !rows.IsEOF(); rows.MoveNext())
        ids.push_back(static_cast<int>(rows.GetField("ID").AsInteger()));
    return ids;
}

std::string ExpectSongs(CDbConnection& plan, const std::string& title, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle=?", {title}, expected);
}

// A heading of change n with its two songs, in their own changes (not
// acknowledged); its id, or -1.
int HeadingWithSongs(int n, const std::string& word)
{
    const int heading = CMusicHeadings::AddHeading(RECEPTION, KillName(n, word));
    if (heading < 0 || CMusicSongs::AddSong(RECEPTION, heading, KillName(n, word + " First")) < 0 ||
        CMusicSongs::AddSong(RECEPTION, heading, KillName(n, word + " Second")) < 0)
        return -1;
    return heading;
}

// The honeymoon details of change n, each value telling n.
int DurationOf(int n)
{
    return n + 1;
}

const char* const DETAILS =
    "SELECT (SELECT Value1 FROM Settings WHERE Name='HoneymoonDuration') AS Duration, "
    "(SELECT Value1 FROM Settings WHERE Name='HoneymoonLocation') AS Location, "
    "(SELECT Value1 || '/' || Value2 || '/' || Value3 FROM Settings WHERE Name='HoneymoonStartDate') AS Start";

// The sample vows are filled only into a plan without vows: the scenario
// that fills them first empties the table and notes the change that did it
// in a row of its own, so the checks tell a vow it wiped from a lost one.
int VowsWipedBy(CDbConnection& plan)
{
    CDbRecordset wiped;
    wiped.Open(plan, "SELECT Value1 FROM Settings WHERE Name='KillVowsWiped'");
    return wiped.IsEOF() ? -1 : std::atoi(wiped.GetField("Value1").AsText().c_str());
}

bool WipeVows(int n)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        g_MainConnection.Execute("DELETE FROM Vows");
        g_MainConnection.Execute("UPDATE Settings SET Value1='9999' WHERE Name='VowsBeenInBefore'");
        g_MainConnection.Execute("DELETE FROM Settings WHERE Name='KillVowsWiped'");
        g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', 'KillVowsWiped', ?)",
                                 {std::to_string(n)});
        transaction.Commit();
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

std::string StartOf(int n)
{
    return std::to_string(1 + n % 28) + "/" + std::to_string(1 + n % 12) + "/2030";
}

CSaveScenarios::Add added(
    {
        {"add a song", [](int n) { return CMusicSongs::AddSong(RECEPTION, 1, KillName(n, "Song")) >= 0; },
         [](CDbConnection& plan, int n) { return ExpectSongs(plan, KillName(n, "Song"), 1); }},
        {"rename a song",
         [](int n) {
             const int song = CMusicSongs::AddSong(RECEPTION, 1, KillName(n, "Unnamed Song"));
             return song >= 0 && CMusicSongs::RenameSong(RECEPTION, song, KillName(n, "Renamed Song"));
         },
         [](CDbConnection& plan, int n) {
             return ExpectSongs(plan, KillName(n, "Renamed Song"), 1) + ExpectSongs(plan, KillName(n, "Unnamed Song"), 0);
         }},
        {"move a song up",
         [](int n) {
             const int heading = HeadingWithSongs(n, "Order");
             if (heading < 0)
                 return false;
             const std::vector<int> songs =
                 IdsOf("SELECT ID FROM ReceptionMusicSongs WHERE CategoryID=? ORDER BY MyIndex", {heading});
             return CMusicOrder::Move(RECEPTION, MusicList::Songs, songs, 1, 0) == MusicMove::Moved;
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionMusicSongs s JOIN ReceptionMusicSongs t "
                                "ON s.CategoryID=t.CategoryID WHERE s.SongTitle=? AND t.SongTitle=? "
                                "AND s.MyIndex < t.MyIndex",
                                {KillName(n, "Order Second"), KillName(n, "Order First")}, 1);
         }},
        {"delete a heading with its songs",
         [](int n) {
             const int heading = HeadingWithSongs(n, "Gone");
             if (heading < 0)
                 return false;
             const std::vector<int> others =
                 IdsOf("SELECT ID FROM ReceptionMusicSongCategories WHERE ID<>? ORDER BY MyIndex", {heading});
             return CMusicHeadings::RemoveHeading(RECEPTION, heading, others);
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionMusicSongCategories WHERE Title=?",
                                {KillName(n, "Gone")}, 0) +
                    ExpectSongs(plan, KillName(n, "Gone First"), 0) + ExpectSongs(plan, KillName(n, "Gone Second"), 0);
         }},
        {"add a reception event",
         [](int n) { return CReceptionEvents::AddEvent(n % 24, n % 60, KillName(n, "Reception")) >= 0; },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionItineraryDescriptions d JOIN "
                                "ReceptionItineraryItems i ON i.ID=d.ReceptionItineraryItemID WHERE d.Description=?",
                                {KillName(n, "Reception")}, 1);
         }},
        {"edit a reception event",
         [](int n) {
             const int event = CReceptionEvents::AddEvent(0, 0, KillName(n, "Reception Draft"));
             if (event < 0)
                 return false;
             const std::vector<int> description =
                 IdsOf("SELECT ID FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=?", {event});
             return !description.empty() &&
                    CReceptionEvents::EditEvent(event, description[0], 23, 59, KillName(n, "Reception Final"));
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM ReceptionItineraryDescriptions d JOIN "
                                "ReceptionItineraryItems i ON i.ID=d.ReceptionItineraryItemID WHERE d.Description=? "
                                "AND i.TimeDueHour=23 AND i.TimeDueMinute=59",
                                {KillName(n, "Reception Final")}, 1);
         }},
        {"delete a reception event",
         [](int n) {
             const int event = CReceptionEvents::AddEvent(1, 1, KillName(n, "Reception Gone"));
             return event >= 0 && CReceptionEvents::RemoveEvent(event);
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM ReceptionItineraryDescriptions WHERE Description=?",
                                {KillName(n, "Reception Gone")}, 0);
         }},
        {"move the honeymoon events a day on",
         [](int n) {
             const int first = CHoneymoonEvents::AddEvent(1, 9, 0, KillName(n, "Honeymoon"));
             const int second = CHoneymoonEvents::AddEvent(2, 9, 0, KillName(n, "Honeymoon"));
             return first >= 0 && second >= 0 &&
                    CHoneymoonEvents::MoveEvents({{first, 1}, {second, 2}}, +1, 3);
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM HoneymoonItineraryItems WHERE Description=? "
                                "AND DayDue IN (2, 3)",
                                {KillName(n, "Honeymoon")}, 2);
         }},
        {"save a person's vows",
         [](int n) { return CVows::Store(KillName(n, "Person"), KillName(n, "Vow")); },
         [](CDbConnection& plan, int n) -> std::string {
             if (VowsWipedBy(plan) > n)
                 return "";
             return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE WhoseVow=? AND Vow=?",
                                {KillName(n, "Person"), KillName(n, "Vow")}, 1);
         }},
        {"fill the sample vows on a first visit",
         [](int n) { return WipeVows(n) && CVows::SeedOnFirstVisit(KillName(n, "Sample")); },
         [](CDbConnection& plan, int n) -> std::string {
             if (VowsWipedBy(plan) > n)
                 return "";
             return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE Vow=?", {KillName(n, "Sample")}, 2) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name='VowsBeenInBefore' AND Value1='1'",
                                {}, 1);
         }},
        {"save the honeymoon details",
         [](int n) {
             return CHoneymoonDetails::Save(1 + n % 28, 1 + n % 12, 2030, DurationOf(n), KillName(n, "Place"));
         },
         // The stored details are those of this run or of a later one that
         // committed before the kill.
         [](CDbConnection& plan, int n) -> std::string {
             CDbRecordset details;
             details.Open(plan, DETAILS);
             const int stored = std::atoi(details.GetField("Duration").AsText().c_str());
             return stored >= DurationOf(n) ? "" : "honeymoon duration " + std::to_string(stored) + "; ";
         }},
    },
    {
        // No song is left without its heading by a delete killed halfway,
        // and each list of the loop's own holds every place once.
        [](CDbConnection& plan) -> std::string {
            long long orphans = CountOf(plan, "SELECT count(*) AS n FROM ReceptionMusicSongs WHERE SongTitle LIKE "
                                              "'Kill Gone %' AND CategoryID NOT IN "
                                              "(SELECT ID FROM ReceptionMusicSongCategories)");
            long long shared = CountOf(plan, "SELECT count(*) - count(DISTINCT CategoryID || '/' || MyIndex) AS n "
                                             "FROM ReceptionMusicSongs WHERE SongTitle LIKE 'Kill Order %'");
            long long headings = CountOf(plan, "SELECT count(*) - count(DISTINCT MyIndex) AS n "
                                               "FROM ReceptionMusicSongCategories");
            if (orphans == 0 && shared == 0 && headings == 0)
                return "";
            return std::to_string(orphans) + " songs without their heading, " + std::to_string(shared) +
                   " songs sharing a place, " + std::to_string(headings) + " headings sharing a place; ";
        },
        // Every reception event has its description and every description its event.
        [](CDbConnection& plan) -> std::string {
            long long bare = CountOf(plan, "SELECT count(*) AS n FROM ReceptionItineraryItems WHERE ID NOT IN "
                                           "(SELECT ReceptionItineraryItemID FROM ReceptionItineraryDescriptions)");
            long long loose = CountOf(plan, "SELECT count(*) AS n FROM ReceptionItineraryDescriptions WHERE "
                                            "ReceptionItineraryItemID NOT IN (SELECT ID FROM ReceptionItineraryItems)");
            if (bare == 0 && loose == 0)
                return "";
            return std::to_string(bare) + " reception events without a description, " + std::to_string(loose) +
                   " descriptions without their event; ";
        },
        // The loop's two honeymoon events of a change moved together: never on one day.
        [](CDbConnection& plan) -> std::string {
            long long halves = CountOf(plan, "SELECT count(*) AS n FROM (SELECT Description FROM "
                                             "HoneymoonItineraryItems WHERE Description LIKE 'Kill Honeymoon %' "
                                             "GROUP BY Description HAVING count(DISTINCT DayDue) < count(*))");
            return halves == 0 ? "" : std::to_string(halves) + " honeymoon moves by halves; ";
        },
        // A visit marked after the last wipe came with both sample vows.
        [](CDbConnection& plan) -> std::string {
            const int wiped = VowsWipedBy(plan);
            if (wiped < 0 || CountOf(plan, "SELECT count(*) AS n FROM Settings WHERE Name='VowsBeenInBefore' "
                                           "AND Value1='1'") == 0)
                return "";
            return ExpectCount(plan, "SELECT count(*) AS n FROM Vows WHERE Vow=?", {KillName(wiped, "Sample")}, 2);
        },
        // The three honeymoon details are of one save.
        [](CDbConnection& plan) -> std::string {
            CDbRecordset details;
            details.Open(plan, DETAILS);
            const std::string location = details.GetField("Location").AsText();
            if (location.rfind("Kill Place ", 0) != 0)
                return "";
            const int n = std::atoi(location.substr(11).c_str());
            const std::string duration = details.GetField("Duration").AsText();
            const std::string start = details.GetField("Start").AsText();
            if (duration == std::to_string(DurationOf(n)) && start == StartOf(n))
                return "";
            return "honeymoon details " + location + ", " + duration + " days from " + start + "; ";
        },
    });

} // namespace
