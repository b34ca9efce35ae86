// The guest list's saves under the crash tests: a family added and edited,
// a quick-added family with its members, guests added to a family or with a
// birthday, guests edited out of the seating plan and the wedding party or
// renamed in every copy of their name and in their birthday items, an
// invitation set, and a guest or a family removed with everything that
// hangs on them.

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

// A guest's row in the family (0 for none), with its birthday item when
// born is set.
int BornGuest(int familyId, const std::string& first, const std::string& last, bool born = true)
{
    const int id = static_cast<int>(g_MainConnection.ExecuteInsert(
        "INSERT INTO Guests (FirstName, LastName, FamilyID, BirthdayDay, BirthdayMonth) VALUES (?, ?, ?, '3', 'May')",
        {first, last, familyId}));
    if (born)
        g_MainConnection.Execute("INSERT INTO CheckListItems (ItemName, DateDueYear, DateDueMonth, DateDueDay, "
                                 "IsBirthday) VALUES (?, 2030, 5, 3, 'Yes')",
                                 {"Birthday of " + first + " " + last});
    return id;
}

// The rows beside the guest list that copy a guest's name: its seat, its
// diet and its places on the bride's and the groom's side of the party.
struct CNameCopy {
    const char* m_Table;
    const char* m_NameColumn;
    const char* m_ListColumn; // the table or group it stands in: 0, none of the user's
};
const CNameCopy kSeat{"SeatingPlanSeats", "GuestName", "SeatTableID"};
const CNameCopy kDiet{"DietGuests", "GuestName", "CategoryID"};
const CNameCopy kBrideSide{"WeddingPartyBrideGuests", "WeddingPartyGuestTitle", "CategoryID"};
const CNameCopy kGroomSide{"WeddingPartyGroomGuests", "WeddingPartyGuestTitle", "CategoryID"};
const CNameCopy kCopies[] = {kSeat, kDiet, kBrideSide, kGroomSide};

// Gives the guest a seat, a diet, a place on each side of the party and,
// when costName is given, a cost it pays, each naming the guest.
void PlaceGuest(int id, const std::string& name, const std::string& costName)
{
    for (const CNameCopy& copy : kCopies)
        g_MainConnection.Execute(std::string("INSERT INTO ") + copy.m_Table + " (" + copy.m_ListColumn + ", GuestID, " +
                                     copy.m_NameColumn + ") VALUES (0, ?, ?)",
                                 {id, name});
    if (!costName.empty())
        g_MainConnection.Execute("INSERT INTO Costs (Name, CategoryID, PayerID, PayerName) VALUES (?, '0', ?, ?)",
                                 {costName, id, name});
}

// A guest of no family with its places (above), and with its birthday item
// when born is set: the scenario's own preparation (not acknowledged), in
// one transaction so that a kill leaves all of it or none. -1 when it could
// not be written.
int PrepareGuest(const std::string& first, const std::string& last, bool born, const std::string& costName)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = BornGuest(0, first, last, born);
        PlaceGuest(id, first + " " + last, costName);
        transaction.Commit();
        return id;
    } catch (const CDbError&) {
        return -1;
    }
}

// A placed guest, last name "Placed", with its birthday item.
int PlacedGuest(const std::string& first, const std::string& costName = "")
{
    return PrepareGuest(first, "Placed", true, costName);
}

// A placed guest, last name "Dated", whose birthday item an edit makes.
int DatedGuest(const std::string& first)
{
    return PrepareGuest(first, "Dated", false, "");
}

// A family of two placed guests, each with its birthday item and a cost it
// pays, prepared as above.
int ClanFamily(int n)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = static_cast<int>(
            g_MainConnection.ExecuteInsert("INSERT INTO Families (FamilyName) VALUES (?)", {KillName(n, "Clan")}));
        for (const char* last : {"Elder", "Younger"})
            PlaceGuest(BornGuest(id, KillName(n, "Clan"), last), KillName(n, "Clan") + " " + last,
                       KillName(n, "Paid") + " " + last);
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

constexpr const char* kSeatingWiped = "seating plan";

// The rows of a copy that carry the name.
std::string CopiesNamed(CDbConnection& plan, const CNameCopy& copy, const std::string& name, long long expected)
{
    return ExpectCount(plan,
                       std::string("SELECT count(*) AS n FROM ") + copy.m_Table + " WHERE " + copy.m_NameColumn + "=?",
                       {name}, expected);
}

std::string BirthdayItems(CDbConnection& plan, const std::string& guestName, const char* condition, long long expected)
{
    return ExpectCount(plan, std::string("SELECT count(*) AS n FROM CheckListItems WHERE ItemName=?") + condition,
                       {"Birthday of " + guestName}, expected);
}

// Change n's guest left its seat and both sides of the party, kept its diet
// and was given its birthday item of 4 June.
std::string LeftItsPlaces(CDbConnection& plan, const std::string& name)
{
    return CopiesNamed(plan, kSeat, name, 0) + CopiesNamed(plan, kBrideSide, name, 0) +
           CopiesNamed(plan, kGroomSide, name, 0) + CopiesNamed(plan, kDiet, name, 1) +
           BirthdayItems(plan, name, " AND IsBirthday='Yes' AND DateDueMonth=6", 1);
}

// Change n's guest goes by its new name in every copy, its seat too unless
// the seating plan was cleared since, and in its one birthday item, now due
// on 4 June.
std::string RenamedEverywhere(CDbConnection& plan, int n, const std::string& oldName, const std::string& newName)
{
    std::string faults = UnlessWiped(plan, kSeatingWiped, n, CopiesNamed(plan, kSeat, newName, 1));
    for (const CNameCopy& copy : kCopies) {
        if (&copy != &kCopies[0])
            faults += CopiesNamed(plan, copy, newName, 1);
        faults += CopiesNamed(plan, copy, oldName, 0);
    }
    return faults + BirthdayItems(plan, newName, " AND IsBirthday='Yes' AND DateDueMonth=6", 1) +
           BirthdayItems(plan, newName, "", 1) + BirthdayItems(plan, oldName, "", 0);
}

// Parts of the queries over a guest g: its seat (or the seating plan
// cleared since), its rows by id, its birthday item by its name.
const char* const kSeatsOf = "(SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID)";
const char* const kSeatKeptOf = "max((SELECT count(*) FROM SeatingPlanSeats WHERE GuestID=g.ID), (SELECT count(*) > "
                                "0 FROM Settings WHERE Name='KillWiped seating plan'))";
const char* const kPartyOf = "(SELECT count(*) FROM WeddingPartyBrideGuests WHERE GuestID=g.ID) + "
                             "(SELECT count(*) FROM WeddingPartyGroomGuests WHERE GuestID=g.ID)";
const char* const kDietOf = "(SELECT count(*) FROM DietGuests WHERE GuestID=g.ID)";
const char* const kItemOf =
    "(SELECT count(*) FROM CheckListItems WHERE ItemName='Birthday of ' || g.FirstName || ' ' || g.LastName)";
// A copy of the guest's name that differs from the guest's own.
const char* const kStaleCopyOf =
    "EXISTS (SELECT 1 FROM SeatingPlanSeats WHERE GuestID=g.ID AND GuestName <> g.FirstName || ' ' || g.LastName "
    "UNION ALL SELECT 1 FROM DietGuests WHERE GuestID=g.ID AND GuestName <> g.FirstName || ' ' || g.LastName "
    "UNION ALL SELECT 1 FROM WeddingPartyBrideGuests WHERE GuestID=g.ID AND WeddingPartyGuestTitle <> g.FirstName "
    "|| ' ' || g.LastName UNION ALL SELECT 1 FROM WeddingPartyGroomGuests WHERE GuestID=g.ID AND "
    "WeddingPartyGuestTitle <> g.FirstName || ' ' || g.LastName)";

// A family of the test's own, in a change of its own; its id, or -1.
int BareFamily(const std::string& name)
{
    return static_cast<int>(InsertAndGetId(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES (?)", {name}));
}

// A guest edited as the edit popup sends it: its new first and last name,
// and a birthday of 4 June.
CGuestRecord EditedGuest(int id, const std::string& first, const std::string& last)
{
    CGuestRecord guest = InvitedGuest(first, last);
    guest.m_ID = id;
    guest.m_BirthdayDay = "4";
    guest.m_BirthdayMonth = "June";
    return guest;
}

const CBirthdayDate kFourthOfJune = {4, 6};

// Out of the seating plan and both sides of the party.
const CGuestPlaces kEveryPlace = {true, true};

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
        {"add a guest to a family, taking over the couple's task of its birthday",
         {"CGuestAdding::AddFamilyMember"},
         [](int n) {
             // The couple noted the birthday as a task of their own before
             // the guest was added: the guest's birthday item is that task.
             const int family = BareFamily(KillName(n, "Host"));
             CGuestRecord guest = InvitedGuest(KillName(n, "Member"), "Guest");
             guest.m_BirthdayDay = "3";
             guest.m_BirthdayMonth = "May";
             return family > 0 &&
                    ExecuteSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName, IsBirthday) VALUES (?, 'No')",
                               {"Birthday of " + KillName(n, "Member") + " Guest"}) &&
                    CallRoutine([&] { return CGuestAdding::AddFamilyMember(family, guest, {3, 5}) > 0; });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Guests g JOIN Families f ON g.FamilyID=f.ID WHERE "
                                "g.FirstName=? AND f.FamilyName=?",
                                {KillName(n, "Member"), KillName(n, "Host")}, 1) +
                    BirthdayItems(plan, KillName(n, "Member") + " Guest", " AND IsBirthday='Yes' AND DateDueMonth=5",
                                  1) +
                    BirthdayItems(plan, KillName(n, "Member") + " Guest", "", 1);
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
        {"edit a guest: declined, out of the seating plan and the party, given a birthday",
         {"CGuestEditing::EditFamilyGuest"},
         [](int n) {
             const int id = DatedGuest(KillName(n, "Declined"));
             CGuestRecord guest = EditedGuest(id, KillName(n, "Declined"), "Dated");
             guest.m_InvitationStatus = "Declined";
             return id > 0 && CallRoutine([&] {
                        return CGuestEditing::EditFamilyGuest(0, guest, kEveryPlace, KillName(n, "Declined"), "Dated",
                                                              kFourthOfJune);
                    });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND InvitationStatus='Declined'",
                                {KillName(n, "Declined")}, 1) +
                    LeftItsPlaces(plan, KillName(n, "Declined") + " Dated");
         }},
        {"edit a guest: renamed in its seat, diet, party places and birthday item",
         {"CGuestEditing::EditFamilyGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Old"));
             const CGuestRecord guest = EditedGuest(id, KillName(n, "Edited"), "Placed");
             return id > 0 && CallRoutine([&] {
                        return CGuestEditing::EditFamilyGuest(0, guest, {}, KillName(n, "Old"), "Placed",
                                                              kFourthOfJune);
                    });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND BirthdayMonth='June'",
                                {KillName(n, "Edited")}, 1) +
                    RenamedEverywhere(plan, n, KillName(n, "Old") + " Placed", KillName(n, "Edited") + " Placed");
         }},
        {"edit a guest of no family: moved, out of the seating plan and the party, given a birthday",
         {"CGuestEditing::EditUngroupedGuest"},
         [](int n) {
             const int id = DatedGuest(KillName(n, "Away"));
             CGuestRecord guest = EditedGuest(id, KillName(n, "Away"), "Dated");
             guest.m_Address1 = "Moved";
             return id > 0 && CallRoutine([&] {
                        return CGuestEditing::EditUngroupedGuest(guest, kEveryPlace, KillName(n, "Away"), "Dated",
                                                                 kFourthOfJune);
                    });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND Address1='Moved'",
                                {KillName(n, "Away")}, 1) +
                    LeftItsPlaces(plan, KillName(n, "Away") + " Dated");
         }},
        {"edit a guest of no family: renamed in its places, its birthday now the couple's task of the new name",
         {"CGuestEditing::EditUngroupedGuest"},
         [](int n) {
             // The couple's own task of the new name is the one the
             // birthday is written to; the guest's old item goes.
             const int id = PlacedGuest(KillName(n, "Lone"));
             const CGuestRecord guest = EditedGuest(id, KillName(n, "Moved"), "Placed");
             return id > 0 &&
                    ExecuteSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName, IsBirthday) VALUES (?, 'No')",
                               {"Birthday of " + KillName(n, "Moved") + " Placed"}) &&
                    CallRoutine([&] {
                        return CGuestEditing::EditUngroupedGuest(guest, {}, KillName(n, "Lone"), "Placed",
                                                                 kFourthOfJune);
                    });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=? AND BirthdayMonth='June'",
                                {KillName(n, "Moved")}, 1) +
                    RenamedEverywhere(plan, n, KillName(n, "Lone") + " Placed", KillName(n, "Moved") + " Placed");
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
        {"remove a family with its guests, their places, paid costs and birthday items",
         {"CGuestRemoval::RemoveFamily"},
         [](int n) {
             const int id = ClanFamily(n);
             return id > 0 && CallRoutine([&] { return CGuestRemoval::RemoveFamily(id); });
         },
         [](CDbConnection& plan, int n) {
             std::string faults =
                 ExpectCount(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName=?", {KillName(n, "Clan")}, 0) +
                 ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=?", {KillName(n, "Clan")}, 0) +
                 ExpectCount(plan, "SELECT count(*) AS n FROM CheckListItems WHERE ItemName LIKE ?",
                             {"Birthday of " + KillName(n, "Clan") + " %"}, 0) +
                 // The generator may have replaced the costs since; one still there is the main payer's.
                 ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE Name LIKE ? AND PayerID<>0",
                             {KillName(n, "Paid") + " %"}, 0);
             for (const CNameCopy& copy : kCopies)
                 faults += ExpectCount(plan,
                                       std::string("SELECT count(*) AS n FROM ") + copy.m_Table + " WHERE " +
                                           copy.m_NameColumn + " LIKE ?",
                                       {KillName(n, "Clan") + " %"}, 0);
             return faults;
         }},
        {"remove a guest with its seat, diet, party places, paid cost and birthday item",
         {"CGuestRemoval::RemoveGuest"},
         [](int n) {
             const int id = PlacedGuest(KillName(n, "Gone"), KillName(n, "Paid"));
             return id > 0 && CallRoutine([&] { return CGuestRemoval::RemoveGuest(id); });
         },
         [](CDbConnection& plan, int n) {
             const std::string name = KillName(n, "Gone") + " Placed";
             std::string faults =
                 ExpectCount(plan, "SELECT count(*) AS n FROM Guests WHERE FirstName=?", {KillName(n, "Gone")}, 0) +
                 BirthdayItems(plan, name, "", 0) +
                 // The generator may have replaced the cost since; one still there is the main payer's.
                 ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE Name=? AND PayerID<>0",
                             {KillName(n, "Paid")}, 0);
             for (const CNameCopy& copy : kCopies)
                 faults += CopiesNamed(plan, copy, name, 0);
             return faults;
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
        // A guest edited out of the seating plan and the party has left
        // them both and holds its new birthday item; one not yet edited
        // holds its places and no item. A renamed guest keeps its places,
        // each carrying the guest's name as the guest row has it.
        [](CDbConnection& plan) {
            const std::string dated =
                std::string("SELECT count(*) AS n FROM Guests g WHERE g.LastName='Dated' AND (") + kDietOf +
                " <> 1 OR CASE WHEN g.InvitationStatus='Declined' OR g.Address1='Moved' THEN " + kSeatsOf + " + " +
                kPartyOf + " <> 0 OR " + kItemOf + " <> 1 ELSE " + kSeatKeptOf + " + " + kPartyOf + " <> 3 OR " +
                kItemOf + " <> 0 END)";
            const std::string placed =
                std::string("SELECT count(*) AS n FROM Guests g WHERE g.LastName='Placed' AND (") + kSeatKeptOf +
                " + " + kPartyOf + " + " + kDietOf + " <> 4 OR " + kStaleCopyOf + ")";
            return Faults(CountOf(plan, dated) + CountOf(plan, placed), "guests edited by halves");
        },
        // A removed guest, alone or with its family, leaves no row naming it
        // and no cost it paid.
        [](CDbConnection& plan) {
            long long left = CountOf(plan, "SELECT count(*) AS n FROM Costs c WHERE c.Name LIKE 'Kill Paid %' AND "
                                           "c.PayerID<>0 AND NOT EXISTS (SELECT 1 FROM Guests WHERE ID=c.PayerID)");
            for (const CNameCopy& copy : kCopies)
                left += CountOf(plan, std::string("SELECT count(*) AS n FROM ") + copy.m_Table + " s WHERE (s." +
                                          copy.m_NameColumn + " LIKE 'Kill Gone %' OR s." + copy.m_NameColumn +
                                          " LIKE 'Kill Clan %') AND NOT EXISTS (SELECT 1 FROM Guests WHERE "
                                          "ID=s.GuestID)");
            return Faults(left, "rows of removed guests left behind");
        },
    });

} // namespace
