// The address book's saves: a company added at the end of the list (a
// stored 9999 starting it again at 0), edited, given a note, removed, a
// supplier of the directory kept; a refused write keeps the plan as it was.

#include "plan/addressbook/CAddressBookChanges.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts with an empty ServicesAddresses table and its own test install.
class AddressBookChangesTest : public ::testing::Test {
protected:
    void SetUp() override { FixtureExecute(g_MainConnection, "DELETE FROM ServicesAddresses"); }

    // Fills every field the tests read except Address3, which stays empty unless a test sets it.
    static CAddressFields Fields(const char* name)
    {
        CAddressFields f;
        f.m_CompanyName = name;
        f.m_ServiceOffered = "Cakes";
        f.m_Address1 = "1 High St";
        f.m_Postcode = "AB1";
        f.m_Phone = "0123";
        f.m_Email = "a@b.c";
        f.m_WebAddress = "www.x.y";
        return f;
    }
    static std::string Column(int id, const char* column)
    {
        CDbRecordset row;
        row.Open(g_MainConnection, std::string("SELECT ") + column + " AS v FROM ServicesAddresses WHERE ID=?", {id});
        // A missing row gives "<gone>", so a removed row can be told apart from an empty column.
        return row.IsEOF() ? "<gone>" : row.GetField("v").AsText();
    }
    static long long Count()
    {
        CDbRecordset row;
        row.Open(g_MainConnection, "SELECT count(*) AS n FROM ServicesAddresses");
        return row.GetField("n").AsInteger();
    }

    CTestInstall m_Install;
};

TEST_F(AddressBookChangesTest, ANewCompanyTakesThePlaceAfterTheLastUnlessThatIsTheUnsetMark)
{
    struct {
        int last; // -1: an empty list
        const char* expected;
    } cases[] = {{-1, "0"}, {0, "1"}, {7, "8"}, {9999, "0"}};
    for (const auto& c : cases) {
        FixtureExecute(g_MainConnection, "DELETE FROM ServicesAddresses");
        // The "empty list" case inserts nothing. Every other case inserts one row holding the last
        // place.
        if (c.last >= 0)
            FixtureExecute(g_MainConnection, "INSERT INTO ServicesAddresses (Name, MyIndex) VALUES ('Old', ?)", {c.last});
        const int id = CAddressBookChanges::AddAddress(Fields("Bakers"));
        ASSERT_GT(id, 0) << c.last;
        EXPECT_EQ(Column(id, "MyIndex"), c.expected) << c.last;
        // The postcode is stored as Zip and the web address as Website. Country stays empty for an
        // address added this way.
        EXPECT_EQ(Column(id, "Name") + Column(id, "Zip") + Column(id, "Website") + "|" + Column(id, "Country"),
                  "BakersAB1www.x.y|");
    }
}

TEST_F(AddressBookChangesTest, EditNoteRemoveAndAKeptSupplierChangeOnlyTheirRow)
{
    // The table is empty, so bakers takes place 0 and florist takes place 1.
    const int bakers = CAddressBookChanges::AddAddress(Fields("Bakers"));
    const int florist = CAddressBookChanges::AddAddress(Fields("Florist"));
    CAddressFields edited = Fields("Best Bakers");
    edited.m_Address3 = "Town";
    ASSERT_TRUE(CAddressBookChanges::EditAddress(bakers, edited));
    EXPECT_EQ(Column(bakers, "Name") + "/" + Column(bakers, "Address3"), "Best Bakers/Town");
    // An edit rewrites the fields but not MyIndex.
    EXPECT_EQ(Column(bakers, "MyIndex"), "0") << "an edit keeps the place";

    ASSERT_TRUE(CAddressBookChanges::StoreNote(bakers, "Call on Monday"));
    EXPECT_EQ(Column(bakers, "MyNotes"), "Call on Monday");
    // An empty note is stored as empty text, not removed.
    ASSERT_TRUE(CAddressBookChanges::StoreNote(bakers, ""));
    EXPECT_EQ(Column(bakers, "MyNotes"), "");

    // The supplier gets a new row after the others, stores the country passed in, and keeps
    // MyIndex 0 instead of taking the next place.
    const int kept = CAddressBookChanges::AddSupplier(Fields("Directory Cars"), "England");
    ASSERT_GT(kept, florist);
    EXPECT_EQ(Column(kept, "Country") + "/" + Column(kept, "Phone") + "/" + Column(kept, "MyIndex"), "England/0123/0")
        << "a kept supplier takes no place of its own";

    // Removing bakers leaves florist untouched.
    ASSERT_TRUE(CAddressBookChanges::RemoveAddress(bakers));
    EXPECT_EQ(Column(bakers, "Name"), "<gone>");
    EXPECT_EQ(Column(florist, "Name"), "Florist");
}

TEST_F(AddressBookChangesTest, ARefusedWriteIsReportedAndChangesNothing)
{
    const int bakers = CAddressBookChanges::AddAddress(Fields("Bakers"));
    ASSERT_TRUE(CAddressBookChanges::StoreNote(bakers, "Old note"));
    {
        // Each CRefusedWrite refuses one kind of statement on the table while it is in scope. Each
        // block therefore tests only its own operations.
        CRefusedWrite refused(g_MainConnection, "INSERT", "ServicesAddresses");
        // A refused insert makes both adds return -1 instead of an id.
        EXPECT_EQ(CAddressBookChanges::AddAddress(Fields("Florist")), -1);
        EXPECT_EQ(CAddressBookChanges::AddSupplier(Fields("Cars"), "England"), -1);
    }
    {
        CRefusedWrite refused(g_MainConnection, "UPDATE", "ServicesAddresses");
        EXPECT_FALSE(CAddressBookChanges::EditAddress(bakers, Fields("Best Bakers")));
        EXPECT_FALSE(CAddressBookChanges::StoreNote(bakers, "New note"));
    }
    {
        CRefusedWrite refused(g_MainConnection, "DELETE", "ServicesAddresses");
        EXPECT_FALSE(CAddressBookChanges::RemoveAddress(bakers));
    }
    // A count of 1 shows that no insert went through and the delete did not remove bakers.
    EXPECT_EQ(Count(), 1);
    // The name and note are still the values stored before the refused update.
    EXPECT_EQ(Column(bakers, "Name") + "/" + Column(bakers, "MyNotes"), "Bakers/Old note");
}

} // namespace
