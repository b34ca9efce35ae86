// What the online screens store: a feed's downloaded pieces, its marks and
// remembered choices, the start-up downloads into the accounts database
// and the installation's name. A piece is stored whole or not at all.

#include "plan/online/CDownloadStore.h"
#include "plan/online/CFeedStore.h"
#include "plan/online/CInstallationNameStore.h"

#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The feed every test here drives; its table and title column are the ones Titles() reads, and
// "ALLSEEINGEYE" is the Type its remembered choices are filed under in Settings.
const CFeedTable EYE{"AllSeeingEyeEntries", "Title", "ALLSEEINGEYE", 13, false};

// A record as the reader hands it on: each field ended by "#~".
CString Record(const std::vector<std::string>& fields)
{
    // For example, {"a", "b"} becomes "a#~b#~", with a closing mark after the last field too.
    std::string text;
    for (const std::string& field : fields)
        text += field + "#~";
    return CString(text.c_str());
}

CString EyeRecord(const std::string& category, const std::string& title, const std::string& action)
{
    // Category comes first, title second and the action (Add, Delete or Modify) last; the other
    // ten fields stay fixed, so records differ only in these three.
    return Record({category, title, "3", "N", "1", "2", "2024", "site", "about", "N", "landing", "N", action});
}

class OnlineStoresTest : public ::testing::Test {
protected:
    // gtest runs SetUp after the fixture is constructed, so m_Install is already in place when the
    // feed's rows are cleared; Titles() then sees only what each test stores.
    void SetUp() override { FixtureExecute(g_MainConnection, "DELETE FROM AllSeeingEyeEntries"); }

    // Each row's column "v" is followed by a space, so every query must alias its column as v. No
    // rows gives "", and one row "x" gives "x ".
    static std::string Texts(CDbConnection& db, const std::string& sql)
    {
        std::string text;
        CDbRecordset rows;
        for (rows.Open(db, sql); !rows.IsEOF(); rows.MoveNext())
            text += rows.GetField("v").AsText() + " ";
        return text;
    }
    static std::string Titles()
    {
        // Sorted by title, so the expected strings don't depend on the order in which the store
        // wrote the rows.
        return Texts(g_MainConnection, "SELECT Title AS v FROM AllSeeingEyeEntries ORDER BY Title");
    }

    CTestInstall m_Install;
};

TEST_F(OnlineStoresTest, AFeedPieceAddsNewEntriesAndRemovesWithdrawnOnes)
{
    // Holds two entries, "Ann's tips" and "Old". The apostrophe checks that titles reach the table
    // intact.
    ASSERT_TRUE(
        CFeedStore::StoreRecords(EYE, {EyeRecord("Beauty", "Ann's tips", "Add"), EyeRecord("Cars", "Old", "Add")}));
    // In one piece, the repeated Add must not make a second row, Delete removes "Old", Add stores
    // "New", and Modify of an unstored title stores nothing. A two-field record adds no row
    // either.
    ASSERT_TRUE(CFeedStore::StoreRecords(EYE, {EyeRecord("Beauty", "Ann's tips", "Add"), // stored already
                                               EyeRecord("Cars", "Old", "Delete"), EyeRecord("Cars", "New", "Add"),
                                               EyeRecord("Cars", "Odd", "Modify"), Record({"Cars", "Short"})}));
    // "Ann's tips" appears once, which shows the repeated Add kept a single row.
    EXPECT_EQ(Titles(), "Ann's tips New ");
}

TEST_F(OnlineStoresTest, ARefusedRecordLeavesNoneOfItsPiece)
{
    // Setup only; its result isn't checked.
    CFeedStore::StoreRecords(EYE, {EyeRecord("Cars", "Old", "Add")});
    // Refuses only the third record's insert, after the Delete and the first Add have already run
    // in the same piece.
    CRefusedWrite refused(g_MainConnection, "INSERT", "AllSeeingEyeEntries", "NEW.Title = 'Second'");
    EXPECT_FALSE(CFeedStore::StoreRecords(EYE, {EyeRecord("Cars", "Old", "Delete"), EyeRecord("Cars", "First", "Add"),
                                                EyeRecord("Cars", "Second", "Add")}));
    // "Old" is still there and "First" is absent, so the earlier writes of the refused piece were
    // undone as well.
    EXPECT_EQ(Titles(), "Old ");
}

TEST_F(OnlineStoresTest, MarksAndRememberedChoicesAreStoredWhole)
{
    CFeedStore::StoreRecords(EYE, {EyeRecord("Cars", "Old", "Add")});
    // Texts gives "N " with a trailing space, for example "1 "; std::stoi stops at the space and
    // yields 1.
    const std::string id = Texts(g_MainConnection, "SELECT ID AS v FROM AllSeeingEyeEntries");
    ASSERT_TRUE(CFeedStore::SetMark(EYE, std::stoi(id), "ReadYet", true));
    ASSERT_TRUE(CFeedStore::SetMark(EYE, std::stoi(id), "Favourites", true));
    // Each mark is stored as 'Y', and the second mark left the first in place.
    EXPECT_EQ(Texts(g_MainConnection, "SELECT ReadYet || Favourites AS v FROM AllSeeingEyeEntries"), "YY ");

    const std::string choices =
        "SELECT Name || '=' || Value1 AS v FROM Settings WHERE Type='ALLSEEINGEYE' ORDER BY Name";
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Type='ALLSEEINGEYE'");
    // Preparing twice must not add rows: the expected text below holds one row per name.
    ASSERT_TRUE(CFeedStore::PrepareRememberedChoices(EYE));
    ASSERT_TRUE(CFeedStore::PrepareRememberedChoices(EYE));
    EXPECT_EQ(Texts(g_MainConnection, choices),
              "LastCategory=All Categories LastFilter=Show All LastSortBy=Most Recent ");
    // The arguments are category, sort and filter, in that order, as the Name=Value pairs below
    // show.
    ASSERT_TRUE(CFeedStore::RememberChoices(EYE, "Bob's", "Most Viewed", "Show Read"));
    EXPECT_EQ(Texts(g_MainConnection, choices), "LastCategory=Bob's LastFilter=Show Read LastSortBy=Most Viewed ");
    {
        // Refuses only the LastFilter row's update, which leaves the other two choices free to be
        // written.
        CRefusedWrite refused(g_MainConnection, "UPDATE", "Settings", "NEW.Name = 'LastFilter'");
        EXPECT_FALSE(CFeedStore::RememberChoices(EYE, "Cars", "Most Recent", "Show All"));
    }
    // LastCategory and LastSortBy kept their old values as well, so the three choices were stored
    // together or not at all.
    EXPECT_EQ(Texts(g_MainConnection, choices), "LastCategory=Bob's LastFilter=Show Read LastSortBy=Most Viewed ");
}

TEST_F(OnlineStoresTest, DownloadsUpsertIntoTheAccountsAndARefusedPieceKeepsNothing)
{
    CDbConnection& accounts = g_AccountsConnection;
    // IDs from 900 up keep clear of the countries the install already holds.
    const std::string countries = "SELECT ID || ':' || Name AS v FROM Countries WHERE ID>=900 ORDER BY ID";
    ASSERT_TRUE(CDownloadStore::StoreGeography(
        {Record({"Country", "900", "Atlantis", "Isles", "Towns", "Y", "2024", "1", "2"}),
         Record({"Country", "901", "Lemuria", "Isles", "Towns", "Y", "2024", "1", "2"})}));
    ASSERT_TRUE(CDownloadStore::StoreGeography(
        {Record({"Country", "900", "Atlantis Major", "Isles", "Towns", "Y", "2024", "1", "3"})}));
    // 900 was renamed in place rather than added twice, and 901 from the first piece remains.
    EXPECT_EQ(Texts(accounts, countries), "900:Atlantis Major 901:Lemuria ");
    {
        CRefusedWrite refused(accounts, "INSERT", "Countries", "NEW.ID = 903");
        EXPECT_FALSE(
            CDownloadStore::StoreGeography({Record({"Country", "902", "Mu", "", "", "Y", "2024", "1", "2"}),
                                            Record({"Country", "903", "Thule", "", "", "Y", "2024", "1", "2"})}));
    }
    // Neither 902 nor the refused 903 was kept.
    EXPECT_EQ(Texts(accounts, countries), "900:Atlantis Major 901:Lemuria ");

    // A supplier ad has 46 fields: field 0 is the account number the row is found by, and field 2
    // is the displayed company name.
    std::vector<std::string> ad(46, "");
    ad[0] = "77";
    ad[1] = "5";
    ad[2] = "Cakes Ltd";
    ASSERT_TRUE(CDownloadStore::StoreSupplierAds({Record(ad)}));
    ad[2] = "Cakes plc";
    ASSERT_TRUE(CDownloadStore::StoreSupplierAds({Record(ad)}));
    // One row under account 77 with the second name, so the second store replaced the first.
    EXPECT_EQ(Texts(accounts, "SELECT CompanyDisplayName AS v FROM FernleafAds WHERE AccountNumber=77"), "Cakes plc ");

    const std::string links = "SELECT LinkID || ':' || BannerName AS v FROM FeatureFormAds WHERE LinkID>=900";
    ASSERT_TRUE(CDownloadStore::StoreFeatureAd(
        reply::SplitFields(Record({"900", "", "Title", "b.bmp", "N", "w", "UK", "1"}), 8)));
    ASSERT_TRUE(CDownloadStore::StoreRegionalFeatureAd(
        reply::SplitFields(Record({"900", "3", "UK", "Title", "c.bmp", "N", "w", "e"}), 8)));
    // Both calls name LinkID 900 and one row remains with the regional call's banner, so the
    // second write replaced the first.
    EXPECT_EQ(Texts(accounts, links), "900:c.bmp ");
    // A "DELETE" in the second field removes the link's row instead of storing it.
    ASSERT_TRUE(CDownloadStore::StoreFeatureAd(reply::SplitFields(Record({"900", "DELETE"}), 8)));
    EXPECT_EQ(Texts(accounts, links), "");

    const std::string dates = "SELECT GeographyLastUpdatedYear || '/' || LastUpdatedYear AS v FROM Settings";
    const std::string before = Texts(accounts, dates);
    {
        CRefusedWrite refused(accounts, "UPDATE", "Settings", "NEW.LastUpdatedYear = 2031");
        // The fourth and fifth flags choose the geography date and the adverts' date. Refusing the
        // adverts' year must also roll back the geography year written with it.
        EXPECT_FALSE(CDownloadStore::StoreDownloadDates(2031, 1, 2, true, true));
    }
    EXPECT_EQ(Texts(accounts, dates), before) << "the geography date is not kept without the adverts'";
    ASSERT_TRUE(CDownloadStore::StoreDownloadDates(2031, 1, 2, true, false));
    // Only the geography year moved. If before is "A/B ", the result is "2031/B ", and substr
    // keeps B's trailing space.
    EXPECT_EQ(Texts(accounts, dates), "2031/" + before.substr(before.find('/') + 1));
}

TEST_F(OnlineStoresTest, TheInstallationNameIsAddedOnceThenWrittenOver)
{
    const std::string sql = "SELECT Value1 AS v FROM Settings WHERE Name='UniqueName'";
    // With no UniqueName row present, the first Store has to insert one; the second must then
    // overwrite it.
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name='UniqueName'");
    ASSERT_TRUE(CInstallationNameStore::Store("Ada O'Hara 01-02-26"));
    ASSERT_TRUE(CInstallationNameStore::Store("Bea Vance 03-04-26"));
    EXPECT_EQ(Texts(g_MainConnection, sql), "Bea Vance 03-04-26 ");
    // With no condition, every UPDATE on Settings is refused. The row now exists, so Store goes
    // through an update and fails.
    CRefusedWrite refused(g_MainConnection, "UPDATE", "Settings");
    EXPECT_FALSE(CInstallationNameStore::Store("Cy"));
    EXPECT_EQ(Texts(g_MainConnection, sql), "Bea Vance 03-04-26 ");
}

} // namespace
