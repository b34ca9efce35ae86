// The guest list's saves under the crash tests: families and their members,
// guests added to a family or with a birthday, guests edited (out of the
// seating plan and the wedding party, or their invitation alone), and a
// guest or a family removed with everything that hangs on them.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/guests/CFamilySaves.h"
#include "plan/guests/CGuestAdding.h"
#include "plan/guests/CGuestEditing.h"
#include "plan/guests/CGuestRemoval.h"

#include "data/DatabaseRoutines.h"

namespace {

constexpr int kGuestsPerFamily = 2;
constexpr int kQuickMembers = 3;

CGuestRecord Guest(const std::string& first, const std::string& last)
{
    CGuestRecord guest;
    guest.m_FirstName = first;
    guest.m_LastName = last;
    guest.m_InvitationStatus = "Unsent";
    guest.m_Service = guest.m_Reception = guest.m_EveningReception = guest.m_SeatingRequired = "Yes";
    return guest;
}

// A guest with a seat, a diet and a place in the bride's party, each naming
// the guest, and a cost it pays when costName is given: the scenario's own
// preparation (not acknowledged), in one transaction so that a kill leaves
// all of it or none. -1 when it could not be written.
int PlacedGuest(const std::string& first, const std::string& costName = "", int familyId = 0)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = static_cast<int>(g_MainConnection.ExecuteInsert(
            "INSERT INTO Guests (FirstName, LastName, FamilyID) VALUES (?, 'Placed', ?)", {first, familyId}));
        const std::string name = first + " Placed";
        g_MainConnection.Execute("INSERT INTO SeatingPlanSeats (SeatTableID, GuestID, GuestName) VALUES (0, ?, ?)",
                                 {id, name});
        g_MainConnection.Execute("INSERT INTO DietGuests (CategoryID, GuestID, GuestName) VALUES (0, ?, ?)",
                                 {id, name});
        g_MainConnection.Execute(
            "INSERT INTO WeddingPartyBrideGuests (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (0, ?, ?)",
            {id, name});
        if (!costName.empty())
            g_MainConnection.Execute("INSERT INTO Costs (Name, CategoryID, PayerID, PayerName) VALUES (?, '0', ?, ?)",
                                     {costName, id, name});
        transaction.Commit();
        return id;
    } catch (const CDbError&) {
        return -1;
    }
}

// A family of the test's own, in a change of its own; its id, or -1.
int BareFamily(const std::string& name)
{
    return static_cast<int>(InsertAndGetId(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES (?)", {name}));
}

// A family with two placed guests, in one change of the test's own; its
// id, or -1.
int PlacedFamily(int n)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int family = BareFamily(KillName(n, "Kin"));
        if (family <= 0 || PlacedGuest(KillName(n, "Kin"), "", family) <= 0 ||
            PlacedGuest(KillName(n, "Kin Second"), "", family) <= 0)
            return -1;
        transaction.Commit();
        return family;
    } catch (const CDbError&) {
        return -1;
    }
}

std::string GuestsNamed(CDbConnection& plan, const std::string& first, const std::string& condition,
                        long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=?" + condition, {first}, expected);
}

// How many of a guest's rows still name it by id, beside the guest's own.
// An edited guest (first name as edited) has left its seat and party place
// and kept its diet.
std::string EditedGuest(CDbConnection& plan, const std::string& first)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND InvitationStatus='Declined'",
                       {first}, 1) +
           ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=?", {first + " Placed"}, 1) +
           ExpectCount(plan,
                       "SELECT count(*) AS n FROM SeatingPlanSeats s JOIN Guests g ON s.GuestID=g.ID WHERE "
                       "g.FirstName=?",
                       {first}, 0);
}

const char* const kPlacesOf = "SELECT (SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID) + "
                              "(SELECT count(*) FROM DietGuests WHERE GuestID=g.ID) + "
                              "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE GuestID=g.ID)";
// The same for a guest that keeps its places, whose seat may have gone
// with the whole seating plan when another change cleared it.
const char* const kKeptPlacesOf =
    "SELECT max((SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID), (SELECT count(*) > 0 FROM Settings "
    "WHERE Name='KillWiped seating plan')) + (SELECT count(*) FROM DietGuests WHERE GuestID=g.ID) + "
    "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE GuestID=g.ID)";

CSaveScenarios::Add added(
    {
        {"add a family with its guests",
         {"CFamilySaves::AddFamily", "CFamilySaves::AddQuickMembers"},
         [](int n) { return CallRoutine([&] { return AddFamilyWithGuests(KillName(n, "Family"), kGuestsPerFamily); }); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=?",
                                {KillName(n, "Family")}, 1);
         }},
        {"quick-add a family's members",
         {"CFamilySaves::AddQuickMembers"},
         [](int n) {
             CFamilyFields family;
             family.m_FamilyName = KillName(n, "Quick");
             const int id = CFamilySaves::AddFamily(family);
             std::vector<CQuickMember> members;
             for (int m = 0; m < kQuickMembers; ++m)
                 members.push_back({"Member " + std::to_string(m), KillName(n, "Quick"), m == 0 ? "Yes" : "No"});
             std::vector<int> ids;
             return id > 0 && CallRoutine([&] { return CFamilySaves::AddQuickMembers(id, members, ids); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Guests g JOIN Families f ON g.FamilyID=f.ID "
                                "WHERE f.FamilyName=? AND g.InvitationStatus='Unsent'",
                                {KillName(n, "Quick")}, kQuickMembers);
         }},
        {"edit a family",
         {"CFamilySaves::EditFamily"},
         [](int n) {
             const int id = BareFamily(KillName(n, "Unedited Family"));
             CFamilyFields family;
             family.m_FamilyName = KillName(n, "Edited Family");
             family.m_Phone = "0123";
             return id > 0 && CallRoutine([&] { return CFamilySaves::EditFamily(id, family); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=? AND Phone='0123'",
                                {KillName(n, "Edited Family")}, 1);
         }},
        {"note the add-family help seen",
         {"CFamilySaves::FirstAddFamilyHelpSeen"},
         [](int n) {
             return MarkWiped("add-family help", n) &&
                    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='Yes' WHERE FormName='GuestList' AND "
                                                 "HelpName='FirstAddFamily'") &&
                    CallRoutine([] { return CFamilySaves::FirstAddFamilyHelpSeen(); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessWiped(plan, "add-family help", n,
                                ExpectCount(plan, "SELECT count(*) AS n FROM Help WHERE FormName='GuestList' AND "
                                                  "HelpName='FirstAddFamily' AND ShowHelp='No'",
                                            {}, 1));
         }},
        {"add a guest to a family",
         {"CGuestAdding::AddFamilyMember"},
         [](int n) {
             const int family = BareFamily(KillName(n, "Host"));
             return family > 0 && CallRoutine([&] {
                 return CGuestAdding::AddFamilyMember(family, Guest(KillName(n, "Member"), "Guest"), {}) > 0;
             });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Guests g JOIN Families f ON g.FamilyID=f.ID WHERE "
                                "g.FirstName=? AND f.FamilyName=?",
                                {KillName(n, "Member"), KillName(n, "Host")}, 1);
         }},
        {"add a guest with a birthday",
         {"CGuestAdding::AddUngroupedGuest"},
         [](int n) {
             CGuestRecord guest = Guest(KillName(n, "Born"), "Guest");
             guest.m_BirthdayDay = "3";
             guest.m_BirthdayMonth = "May";
             return CallRoutine([&] { return CGuestAdding::AddUngroupedGuest(guest, "", {3, 5}) > 0; });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND BirthdayMonth='May'",
                                {KillName(n, "Born")}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=?",
                                {"Birthday of " + KillName(n, "Born") + " Guest"}, 1);
         }},
        {"edit a guest: declined, renamed, out of the seating plan and the party",
         {"CGuestEditing::EditFamilyGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Old"));
             if (id <= 0)
                 return false;
             CGuestRecord guest = Guest(KillName(n, "Edited"), "Placed");
             guest.m_ID = id;
             guest.m_InvitationStatus = "Declined";
             CGuestPlaces removals;
             removals.m_Seated = removals.m_InParty = true;
             return CallRoutine(
                 [&] { return CGuestEditing::EditFamilyGuest(0, guest, removals, KillName(n, "Old"), "Placed", {}); });
         },
         [](CDbConnection& plan, int n) { return EditedGuest(plan, KillName(n, "Edited")); }},
        {"edit a guest of no family: renamed, out of the seating plan and the party",
         {"CGuestEditing::EditUngroupedGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Loose"));
             if (id <= 0)
                 return false;
             CGuestRecord guest = Guest(KillName(n, "Freed"), "Placed");
             guest.m_ID = id;
             guest.m_InvitationStatus = "Declined";
             guest.m_Phone = "0123";
             CGuestPlaces removals;
             removals.m_Seated = removals.m_InParty = true;
             return CallRoutine(
                 [&] { return CGuestEditing::EditUngroupedGuest(guest, removals, KillName(n, "Loose"), "Placed", {}); });
         },
         [](CDbConnection& plan, int n) {
             return EditedGuest(plan, KillName(n, "Freed")) + GuestsNamed(plan, KillName(n, "Freed"), " AND Phone='0123'", 1);
         }},
        {"set a guest's invitation",
         {"CGuestEditing::SetInvitationStatus"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Invited"));
             return id > 0 && CallRoutine([&] { return CGuestEditing::SetInvitationStatus(id, "Accepted"); });
         },
         [](CDbConnection& plan, int n) {
             return GuestsNamed(plan, KillName(n, "Invited"), " AND InvitationStatus='Accepted'", 1);
         }},
        {"remove a guest with its seat, diet, party place and paid cost",
         {"CGuestRemoval::RemoveGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Gone"), KillName(n, "Paid"));
             return id > 0 && CallRoutine([&] { return CGuestRemoval::RemoveGuest(id); });
         },
         [](CDbConnection& plan, int n) {
             const std::string name = KillName(n, "Gone") + " Placed";
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=?", {KillName(n, "Gone")}, 0) +
                    ExpectCount(plan,
                                "SELECT (SELECT count(*) FROM SeatingPlanSeats WHERE GuestName=?1) + "
                                "(SELECT count(*) FROM DietGuests WHERE GuestName=?1) + "
                                "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle=?1) AS n",
                                {name}, 0) +
                    // The generator may have replaced the cost since; one still there is the main payer's.
                    ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE Name=? AND PayerID<>0",
                                {KillName(n, "Paid")}, 0);
         }},
        {"remove a family with its guests and their places",
         {"CGuestRemoval::RemoveFamily"},
         [](int n) {
             const int family = PlacedFamily(n);
             return family > 0 && CallRoutine([&] { return CGuestRemoval::RemoveFamily(family); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT (SELECT count(*) FROM Families WHERE FamilyName=?1) + (SELECT count(*) FROM "
                                "Guests WHERE FirstName LIKE ?1 || '%') + (SELECT count(*) FROM DietGuests WHERE "
                                "GuestName LIKE ?1 || '%') AS n",
                                {KillName(n, "Kin")}, 0);
         }},
    },
    {
        [](CDbConnection& plan) -> std::string {
            long long families =
                CountOf(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName LIKE 'Kill Family %'");
            long long guests = CountOf(plan, "SELECT count(*) AS n FROM Guests WHERE LastName LIKE 'Kill Family %'");
            if (guests == families * kGuestsPerFamily)
                return "";
            return std::to_string(families) + " families with " + std::to_string(guests) + " guests; ";
        },
        // A quick-added family has all its members or none.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM Families f WHERE f.FamilyName LIKE 'Kill Quick %' "
                                        "AND (SELECT count(*) FROM Guests WHERE FamilyID=f.ID) NOT IN (0, 3)"),
                          "quick-added families by halves");
        },
        // A guest added with a birthday comes with its item, and only with it.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName LIKE 'Kill Born %'") -
                              CountOf(plan, "SELECT count(*) AS n FROM CheckListItems "
                                            "WHERE ItemName LIKE 'Birthday of Kill Born %'"),
                          "guests without their birthday item (or items without their guest)");
        },
        // An edited guest has left the seating plan and the party, with its
        // diet renamed; a guest not edited keeps all of them.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE (g.FirstName LIKE "
                                                    "'Kill Edited %' OR g.FirstName LIKE 'Kill Freed %') AND (") +
                                            kPlacesOf + ") <> 1") +
                              CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE (g.FirstName LIKE "
                                                        "'Kill Old %' OR g.FirstName LIKE 'Kill Loose %' OR "
                                                        "g.FirstName LIKE 'Kill Kin %') AND (") +
                                                kKeptPlacesOf + ") <> 3") +
                              CountOf(plan, "SELECT count(*) AS n FROM DietGuests d JOIN Guests g ON d.GuestID=g.ID "
                                            "WHERE g.LastName='Placed' AND d.GuestName <> g.FirstName || ' Placed'"),
                          "guests edited by halves");
        },
        // A removed family takes all its guests: none is left without it,
        // and it has both or none.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM Guests g WHERE g.FirstName LIKE 'Kill Kin %' AND "
                                        "NOT EXISTS (SELECT 1 FROM Families WHERE ID=g.FamilyID)") +
                              CountOf(plan, "SELECT count(*) AS n FROM Families f WHERE f.FamilyName LIKE 'Kill Kin %' "
                                            "AND (SELECT count(*) FROM Guests WHERE FamilyID=f.ID) = 1"),
                          "families removed by halves");
        },
        // A removed guest leaves no row naming it and no cost it paid.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM SeatingPlanSeats s WHERE s.GuestName LIKE "
                                        "'Kill Gone %' AND NOT EXISTS (SELECT 1 FROM Guests WHERE ID=s.GuestID)") +
                              CountOf(plan, "SELECT count(*) AS n FROM DietGuests s WHERE s.GuestName LIKE "
                                            "'Kill Gone %' AND NOT EXISTS (SELECT 1 FROM Guests WHERE ID=s.GuestID)") +
                              CountOf(plan, "SELECT count(*) AS n FROM WeddingPartyBrideGuests s WHERE "
                                            "s.WeddingPartyGuestTitle LIKE 'Kill Gone %' AND NOT EXISTS "
                                            "(SELECT 1 FROM Guests WHERE ID=s.GuestID)") +
                              CountOf(plan, "SELECT count(*) AS n FROM Costs c WHERE c.Name LIKE 'Kill Paid %' AND "
                                            "c.PayerID<>0 AND NOT EXISTS (SELECT 1 FROM Guests WHERE ID=c.PayerID)"),
                          "rows of removed guests left behind");
        },
    });

} // namespace
