// The guest list's saves under the crash tests: a family added and edited,
// a quick-added family with its members, guests added to a family or with a
// birthday, guests edited out of the seating plan and the wedding party with
// their birthday items renamed, an invitation set, and a guest or a family
// removed with everything that hangs on them.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/guests/CFamilySaves.h"
#include "plan/guests/CGuestAdding.h"
#include "plan/guests/CGuestEditing.h"
#include "plan/guests/CGuestRemoval.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/InvitedGuest.h"

namespace {

constexpr int kQuickMembers = 3;

// A guest's row in the family (0 for none) with its birthday item.
int BornGuest(int familyId, const std::string& first, const std::string& last)
{
    const int id = static_cast<int>(g_MainConnection.ExecuteInsert(
        "INSERT INTO Guests (FirstName, LastName, FamilyID, BirthdayDay, BirthdayMonth) VALUES (?, ?, ?, '3', 'May')",
        {first, last, familyId}));
    g_MainConnection.Execute("INSERT INTO CheckListItems (ItemName, DateDueYear, DateDueMonth, DateDueDay, IsBirthday) "
                             "VALUES (?, 2030, 5, 3, 'Yes')",
                             {"Birthday of " + first + " " + last});
    return id;
}

// A guest with its birthday item, a seat, a diet and a place in the bride's
// party, each naming the guest, and a cost it pays when costName is given:
// the scenario's own preparation (not acknowledged), in one transaction so
// that a kill leaves all of it or none. -1 when it could not be written.
int PlacedGuest(const std::string& first, const std::string& costName = "")
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = BornGuest(0, first, "Placed");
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

// A family of two guests, each with its birthday item, prepared as above.
int ClanFamily(int n)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = static_cast<int>(
            g_MainConnection.ExecuteInsert("INSERT INTO Families (FamilyName) VALUES (?)", {KillName(n, "Clan")}));
        for (const char* last : {"Elder", "Younger"})
            BornGuest(id, KillName(n, "Clan"), last);
        transaction.Commit();
        return id;
    } catch (const CDbError&) {
        return -1;
    }
}

// The families "Kill <word> n" that hold other than their members, and the
// guests whose nameColumn names such a family that stand without it.
long long FamiliesByHalves(CDbConnection& plan, const std::string& word, const std::string& nameColumn, int members)
{
    const std::string like = "'Kill " + word + " %'";
    return CountOf(plan, "SELECT count(*) AS n FROM Families f WHERE f.FamilyName LIKE " + like +
                             " AND (SELECT count(*) FROM Guests WHERE FamilyID=f.ID) <> " + std::to_string(members)) +
           CountOf(plan, "SELECT count(*) AS n FROM Guests g WHERE g." + nameColumn + " LIKE " + like +
                             " AND NOT EXISTS (SELECT 1 FROM Families WHERE ID=g.FamilyID)");
}

// How many of a guest's rows still name it by id, beside the guest's own.
const char* const kPlacesOf = "SELECT (SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID) + "
                              "(SELECT count(*) FROM DietGuests WHERE GuestID=g.ID) + "
                              "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE GuestID=g.ID)";
// The same for a guest that keeps its seat, which may have gone with the
// whole seating plan when another change cleared it.
const char* const kKeptPlacesOf =
    "SELECT max((SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID), (SELECT count(*) > 0 FROM Settings "
    "WHERE Name='KillWiped seating plan')) + (SELECT count(*) FROM DietGuests WHERE GuestID=g.ID) + "
    "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE GuestID=g.ID)";

// A family of the test's own, in a change of its own; its id, or -1.
int BareFamily(const std::string& name)
{
    return static_cast<int>(InsertAndGetId(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES (?)", {name}));
}

CSaveScenarios::Add added(
    {
        {"add a family",
         {"CFamilySaves::AddFamily"},
         [](int n) {
             CFamilyFields family;
             family.m_FamilyName = KillName(n, "Family");
             family.m_County = "Shire";
             return CallRoutine([&] { return CFamilySaves::AddFamily(family) > 0; });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=? AND County='Shire'",
                                {KillName(n, "Family")}, 1);
         }},
        {"quick-add a family with its members",
         {"CFamilySaves::AddQuickFamily"},
         [](int n) {
             CFamilyFields family;
             family.m_FamilyName = KillName(n, "Quick");
             std::vector<CQuickMember> members;
             for (int m = 0; m < kQuickMembers; ++m)
                 members.push_back({"Member " + std::to_string(m), KillName(n, "Quick"), m == 0 ? "Yes" : "No"});
             std::vector<int> ids;
             return CallRoutine([&] {
                 return CFamilySaves::AddQuickFamily(family, members, ids) > 0 &&
                        ids.size() == static_cast<size_t>(kQuickMembers);
             });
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
                 return CGuestAdding::AddFamilyMember(family, InvitedGuest(KillName(n, "Member"), "Guest"), {}) > 0;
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
             CGuestRecord guest = InvitedGuest(KillName(n, "Born"), "Guest");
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
             CGuestRecord guest = InvitedGuest(KillName(n, "Edited"), "Placed");
             guest.m_ID = id;
             guest.m_InvitationStatus = "Declined";
             CGuestPlaces removals;
             removals.m_Seated = removals.m_InParty = true;
             return CallRoutine(
                 [&] { return CGuestEditing::EditFamilyGuest(0, guest, removals, KillName(n, "Old"), "Placed", {}); });
         },
         [](CDbConnection& plan, int n) {
             const std::string name = KillName(n, "Edited") + " Placed";
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND InvitationStatus='Declined'",
                                {KillName(n, "Edited")}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=?", {name}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=?",
                                {"Birthday of " + name}, 1) +
                    ExpectCount(plan,
                                "SELECT count(*) AS n FROM SeatingPlanSeats s JOIN Guests g ON s.GuestID=g.ID "
                                "WHERE g.FirstName=?",
                                {KillName(n, "Edited")}, 0);
         }},
        {"edit a guest of no family: renamed with its birthday, out of the seating plan",
         {"CGuestEditing::EditUngroupedGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Lone"));
             if (id <= 0)
                 return false;
             CGuestRecord guest = InvitedGuest(KillName(n, "Moved"), "Placed");
             guest.m_ID = id;
             guest.m_Address1 = "Moved";
             guest.m_BirthdayDay = "4";
             guest.m_BirthdayMonth = "June";
             CGuestPlaces removals;
             removals.m_Seated = true;
             return CallRoutine(
                 [&] { return CGuestEditing::EditUngroupedGuest(guest, removals, KillName(n, "Lone"), "Placed", {4, 6}); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND Address1='Moved'",
                                {KillName(n, "Moved")}, 1) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND DateDueMonth=6",
                                {"Birthday of " + KillName(n, "Moved") + " Placed"}, 1);
         }},
        {"set a guest's invitation",
         {"CGuestEditing::SetInvitationStatus"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Invited"));
             return id > 0 && CallRoutine([&] { return CGuestEditing::SetInvitationStatus(id, "Accepted"); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND InvitationStatus='Accepted'",
                                {KillName(n, "Invited")}, 1);
         }},
        {"remove a family with its guests and their birthday items",
         {"CGuestRemoval::RemoveFamily"},
         [](int n) {
             const int id = ClanFamily(n);
             return id > 0 && CallRoutine([&] { return CGuestRemoval::RemoveFamily(id); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=?", {KillName(n, "Clan")},
                                0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=?", {KillName(n, "Clan")}, 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName LIKE ?",
                                {"Birthday of " + KillName(n, "Clan") + " %"}, 0);
         }},
        {"remove a guest with its seat, diet, party place, paid cost and birthday item",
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
                    ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=?",
                                {"Birthday of " + name}, 0) +
                    // The generator may have replaced the cost since; one still there is the main payer's.
                    ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE Name=? AND PayerID<>0",
                                {KillName(n, "Paid")}, 0);
         }},
    },
    {
        // A quick-added family has every member typed with it, never fewer
        // (and no member stands without its family).
        [](CDbConnection& plan) {
            return Faults(FamiliesByHalves(plan, "Quick", "LastName", kQuickMembers), "quick-added families by halves");
        },
        // A guest added with a birthday comes with its item, and only with it.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName LIKE 'Kill Born %'") -
                              CountOf(plan, "SELECT count(*) AS n FROM CheckListItems "
                                            "WHERE ItemName LIKE 'Birthday of Kill Born %'"),
                          "guests without their birthday item (or items without their guest)");
        },
        // A birthday item follows its guest: none is left naming a guest
        // renamed or removed, and every guest prepared with one keeps it.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM CheckListItems c WHERE c.IsBirthday='Yes' AND "
                                        "c.ItemName LIKE 'Birthday of Kill %' AND NOT EXISTS (SELECT 1 FROM Guests "
                                        "WHERE 'Birthday of ' || FirstName || ' ' || LastName = c.ItemName)") +
                              CountOf(plan, "SELECT count(*) AS n FROM Guests g WHERE (g.LastName='Placed' OR "
                                            "g.FirstName LIKE 'Kill Clan %') AND NOT EXISTS (SELECT 1 FROM "
                                            "CheckListItems WHERE ItemName='Birthday of ' || g.FirstName || ' ' || "
                                            "g.LastName)"),
                          "birthday items apart from their guests");
        },
        // A family is removed with all its guests or none of them.
        [](CDbConnection& plan) {
            return Faults(FamiliesByHalves(plan, "Clan", "FirstName", 2), "families removed by halves");
        },
        // An edited guest has left the seating plan and the party, with its
        // diet renamed; a guest not edited keeps all of them.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE g.FirstName LIKE "
                                                    "'Kill Edited %' AND (") +
                                            kPlacesOf + ") <> 1") +
                              CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE g.FirstName LIKE "
                                                        "'Kill Old %' AND (") +
                                                kKeptPlacesOf + ") <> 3") +
                              CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE g.FirstName LIKE "
                                                        "'Kill Moved %' AND (") +
                                                kPlacesOf + ") <> 2") +
                              CountOf(plan, std::string("SELECT count(*) AS n FROM Guests g WHERE g.FirstName LIKE "
                                                        "'Kill Lone %' AND (") +
                                                kKeptPlacesOf + ") <> 3") +
                              CountOf(plan, "SELECT count(*) AS n FROM DietGuests d JOIN Guests g ON d.GuestID=g.ID "
                                            "WHERE g.LastName='Placed' AND d.GuestName <> g.FirstName || ' Placed'"),
                          "guests edited by halves");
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
