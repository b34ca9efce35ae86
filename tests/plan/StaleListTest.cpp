// The order and removal routines of every list against a screen that read
// its list before another change went in: each is given the key of the row
// the user chose, and moves or removes that row only, numbers the rest as
// stored, and takes rows that hang off a removed one even when the screen
// never saw them.

#include "plan/budget/CBudgetCategories.h"
#include "plan/catering/CCateringItemOrder.h"
#include "plan/ceremony/CMusicHeadings.h"
#include "plan/ceremony/CMusicOrder.h"
#include "plan/ceremony/CMusicSongs.h"
#include "plan/diets/CDietSaves.h"
#include "plan/documents/CDocumentChanges.h"
#include "plan/weddingparty/CWeddingPartySaves.h"

#include "RefusedSaves.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StaleListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* table :
             {"CateringItems", "DietaryCategories", "DietGuests", "ReceptionMusicSongCategories", "ReceptionMusicSongs",
              "WeddingPartyBrideGuestsCategories", "WeddingPartyGroomGuestsCategories", "WeddingPartyBrideGuests",
              "DocumentCategories", "Documents", "CostCategories", "Costs"})
            FixtureExecute(g_MainConnection, std::string("DELETE FROM ") + table);
    }

    CTestInstall m_Install;
};

// Rows of the table, "name:place" in the stored order the screens read.
std::string Listed(const std::string& table, const std::string& name, const std::string& where = "1")
{
    // Ties in MyIndex are broken by ID, which is insertion order. The default where "1" lists
    // every row, and an empty table gives "(none)". For example, Wine at 0 and Tea at 1 give
    // "Wine:0 Tea:1".
    return PlanValue("SELECT group_concat(" + name + " || ':' || MyIndex, ' ') FROM (SELECT * FROM " + table +
                     " WHERE " + where + " ORDER BY MyIndex, ID)");
}

std::string Count(const std::string& from)
{
    // count(*) always returns a row, so an empty table gives "0", never "(none)".
    return PlanValue("SELECT count(*) FROM " + from);
}

int IdOf(const std::string& table, const std::string& column, const std::string& value)
{
    // The value is bound as a parameter, so quotes in it need no escaping. If no row matches,
    // PlanValue gives "(none)" and std::stoi throws std::invalid_argument.
    return std::stoi(PlanValue("SELECT ID FROM " + table + " WHERE " + column + "=?", {value}));
}

TEST_F(StaleListTest, EachListChangesTheChosenRowAsStoredNotAsTheScreenLastSawIt)
{
    struct {
        const char* what;
        // Run first, standing for the list the screen read.
        std::vector<std::string> shown;  // the rows when the screen read them
        // Run after shown, before the user's change, so the screen never saw these rows.
        std::vector<std::string> behind; // another change, made after the screen read
        std::function<bool()> change;    // the user's, by key
        std::function<std::string()> stored;
        const char* expected;
    } cases[] = {
        {"a catering item removed after another was added",
         {"INSERT INTO CateringItems (Name, MyIndex) VALUES ('Beef', 0), ('Wine', 1), ('Cake', 2)"},
         {"INSERT INTO CateringItems (Name, MyIndex) VALUES ('Tea', 1)"},
         [] { return CCateringItemOrder::Remove(IdOf("CateringItems", "Name", "Beef")); },
         [] { return Listed("CateringItems", "Name"); }, "Wine:0 Tea:1 Cake:2"},
        {"a catering item moved up past the item now beside it, not one that went",
         {"INSERT INTO CateringItems (Name, MyIndex) VALUES ('Beef', 0), ('Wine', 1), ('Cake', 2)"},
         {"DELETE FROM CateringItems WHERE Name='Wine'"},
         [] {
             // With no neighbour (-1) the move must report failure. Given Beef's key, Cake and
             // Beef exchange places, 2 and 0, and the 1 left by Wine stays a gap.
             return !CCateringItemOrder::Move(IdOf("CateringItems", "Name", "Cake"), -1, -1) &&
                    CCateringItemOrder::Move(IdOf("CateringItems", "Name", "Cake"), IdOf("CateringItems", "Name", "Beef"),
                                             -1);
         },
         [] { return Listed("CateringItems", "Name"); }, "Cake:0 Beef:2"},
        {"a diet category removed after a guest joined it and another category came",
         {"INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Vegans', 0), ('Nuts', 1)",
          "INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) SELECT ID, 1, 'Ann', 0 FROM "
          "DietaryCategories WHERE Title='Nuts'"},
         {"INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Halal', 7)",
          "INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) SELECT ID, 2, 'Bo', 0 FROM "
          "DietaryCategories WHERE Title='Vegans'"},
         [] { return CDietSaves::DeleteCategory(IdOf("DietaryCategories", "Title", "Vegans")); },
         [] { return Listed("DietaryCategories", "Title") + " / " + Listed("DietGuests", "GuestName"); },
         "Nuts:0 Halal:1 / Ann:0"},
        {"a diet category moved down onto a category added on its place",
         {"INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Vegans', 0), ('Nuts', 1)"},
         {"INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Halal', 1)"},
         [] { return CDietSaves::MoveCategory(IdOf("DietaryCategories", "Title", "Nuts"), +1); },
         [] { return Listed("DietaryCategories", "Title"); }, "Vegans:0 Halal:1 Nuts:2"},
        {"a music heading removed after a song was filed under it",
         {"INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Dance', 0), ('Late', 1)",
          "INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT 'A', ID, 0 FROM "
          "ReceptionMusicSongCategories WHERE Title='Dance'"},
         {"INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT 'New', ID, 1 FROM "
          "ReceptionMusicSongCategories WHERE Title='Dance'"},
         [] { return CMusicHeadings::RemoveHeading(true, IdOf("ReceptionMusicSongCategories", "Title", "Dance")); },
         [] { return Listed("ReceptionMusicSongCategories", "Title") + " / " + Count("ReceptionMusicSongs"); },
         "Late:0 / 0"},
        {"a song not moved past a song that no longer stands beside it",
         {"INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Dance', 0), ('Late', 1)",
          "INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT t.Title, c.ID, t.MyIndex FROM "
          "ReceptionMusicSongCategories c, (SELECT 'A' AS Title, 0 AS MyIndex UNION ALL SELECT 'B', 1 UNION ALL "
          "SELECT 'C', 2) t WHERE c.Title='Dance'",
          "INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT 'Z', ID, 1 FROM "
          "ReceptionMusicSongCategories WHERE Title='Late'"},
         {"INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT 'X', ID, 1 FROM "
          "ReceptionMusicSongCategories WHERE Title='Dance'"},
         [] {
             // Stored order in Dance is A:0, B:1, X:1, C:2, so the row beside C is now X, not the
             // B the screen saw. The move must report NotStored and change nothing; Z sorts before
             // X by ID.
             return CMusicOrder::Move(true, MusicList::Songs, IdOf("ReceptionMusicSongs", "SongTitle", "C"),
                                      IdOf("ReceptionMusicSongs", "SongTitle", "B"), -1) == MusicMove::NotStored;
         },
         [] { return Listed("ReceptionMusicSongs", "SongTitle"); }, "A:0 B:1 Z:1 X:1 C:2"},
        {"a song removed after another was added to its heading",
         {"INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Dance', 0)",
          "INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT t.Title, c.ID, t.MyIndex FROM "
          "ReceptionMusicSongCategories c, (SELECT 'A' AS Title, 0 AS MyIndex UNION ALL SELECT 'B', 1) t"},
         {"INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) SELECT 'X', ID, 0 FROM "
          "ReceptionMusicSongCategories WHERE Title='Dance'"},
         [] { return CMusicSongs::RemoveSong(true, IdOf("ReceptionMusicSongs", "SongTitle", "A")); },
         [] { return Listed("ReceptionMusicSongs", "SongTitle"); }, "X:0 B:1"},
        {"a wedding party group removed after a member joined it",
         {"INSERT INTO WeddingPartyBrideGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) VALUES "
          "('Maids', 0), ('Pages', 1)"},
         {"INSERT INTO WeddingPartyBrideGuests (WeddingPartyGuestTitle, CategoryID, GuestID, MyIndex) SELECT 'Ann', "
          "ID, 0, 0 FROM WeddingPartyBrideGuestsCategories WHERE WeddingPartyGuestCategoryTitle='Maids'"},
         [] {
             // Ann joined after the screen read, yet she goes with the group: the count below is
             // 0. Pages then moves from 1 to 0.
             return CWeddingPartySaves::DeleteGroup(
                 "Bride", IdOf("WeddingPartyBrideGuestsCategories", "WeddingPartyGuestCategoryTitle", "Maids"));
         },
         [] {
             return Listed("WeddingPartyBrideGuestsCategories", "WeddingPartyGuestCategoryTitle") + " / " +
                    Count("WeddingPartyBrideGuests");
         },
         "Pages:0 / 0"},
        {"a wedding party group's members numbered with one added meanwhile",
         {"INSERT INTO WeddingPartyBrideGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) VALUES "
          "('Maids', 0)",
          "INSERT INTO WeddingPartyBrideGuests (WeddingPartyGuestTitle, CategoryID, GuestID, MyIndex) SELECT t.Name, "
          "c.ID, 0, t.MyIndex FROM WeddingPartyBrideGuestsCategories c, (SELECT 'Ann' AS Name, 5 AS MyIndex UNION "
          "ALL SELECT 'Bo', 7) t"},
         {"INSERT INTO WeddingPartyBrideGuests (WeddingPartyGuestTitle, CategoryID, GuestID, MyIndex) SELECT 'Cy', "
          "ID, 0, 6 FROM WeddingPartyBrideGuestsCategories"},
         [] {
             // Ann, Cy and Bo stood at 5, 6 and 7, and are numbered 0, 1 and 2 in that stored
             // order, counting the member added meanwhile.
             return CWeddingPartySaves::RenumberMembers(
                 IdOf("WeddingPartyBrideGuestsCategories", "WeddingPartyGuestCategoryTitle", "Maids"), 0);
         },
         [] { return Listed("WeddingPartyBrideGuests", "WeddingPartyGuestTitle"); }, "Ann:0 Cy:1 Bo:2"},
        {"a document not moved past a neighbour that went",
         {"INSERT INTO DocumentCategories (CatName, MyIndex) VALUES ('Venue', 0)",
          "INSERT INTO Documents (DocName, CatID, MyIndex) SELECT t.Name, c.ID, t.MyIndex FROM DocumentCategories c, "
          "(SELECT 'x' AS Name, 0 AS MyIndex UNION ALL SELECT 'y', 1 UNION ALL SELECT 'z', 2) t"},
         {"DELETE FROM Documents WHERE DocName='y'"},
         [] {
             // Same steps as the catering case: with no neighbour the move fails, and with x's key
             // z and x exchange 2 and 0.
             return !CDocumentChanges::MoveDocument(IdOf("Documents", "DocName", "z"), -1, -1) &&
                    CDocumentChanges::MoveDocument(IdOf("Documents", "DocName", "z"), IdOf("Documents", "DocName", "x"),
                                                   -1);
         },
         [] { return Listed("Documents", "DocName"); }, "z:0 x:2"},
        {"a budget category removed after a cost was filed under it",
         {"INSERT INTO CostCategories (Name, OrderOf) VALUES ('Cakes', 0), ('Cars', 1), ('Rings', 2)"},
         {"INSERT INTO Costs (Name, CategoryID) VALUES ('Topper', 'cakes')",
          "DELETE FROM CostCategories WHERE Name='Cars'"},
         [] { return CBudgetCategories::Remove("Cakes", 0); },
         [] {
             // Budget categories keep their place in OrderOf, not MyIndex, so Listed can't be
             // used. Only one row is left, so the unordered group_concat is enough. The cost was
             // filed as 'cakes' in lower case and is still removed with "Cakes".
             return PlanValue("SELECT group_concat(Name || ':' || OrderOf, ' ') FROM CostCategories") + " / " +
                    Count("Costs");
         },
         "Rings:0 / 0"},
        {"a budget category moved down past a category added after it",
         {"INSERT INTO CostCategories (Name, OrderOf) VALUES ('Cakes', 0), ('Cars', 1)"},
         {"INSERT INTO CostCategories (Name, OrderOf) VALUES ('Rings', 1)"},
         [] { return CBudgetCategories::Move("Cars", +1); },
         [] {
             // Stored order is Cakes:0, Cars:1, Rings:1, with Rings after Cars by insertion.
             // Moving Cars down passes Rings, and all three are renumbered 0 to 2.
             return PlanValue("SELECT group_concat(Name || ':' || OrderOf, ' ') FROM (SELECT * FROM CostCategories "
                              "ORDER BY OrderOf)");
         },
         "Cakes:0 Rings:1 Cars:2"},
    };
    for (const auto& c : cases) {
        // Clears the twelve tables again so that each case starts from empty; m_Install stays the
        // same across cases.
        SetUp();
        for (const std::string& sql : c.shown)
            FixtureExecute(g_MainConnection, sql);
        for (const std::string& sql : c.behind)
            FixtureExecute(g_MainConnection, sql);
        // EXPECT rather than ASSERT, so one failing case doesn't stop the rest; each message names
        // its case.
        EXPECT_TRUE(c.change()) << c.what;
        EXPECT_EQ(c.stored(), c.expected) << c.what;
    }
}

} // namespace
