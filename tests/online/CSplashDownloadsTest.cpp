// The start-up downloads against a local fake site: what each stores, the
// queries it sends, and how hostile replies end.

#include "online/CSplashDownloads.h"

#include "framework/BannerImages.h"
#include "platform/files/CPaths.h"
#include "platform/net/CInternetException.h"
#include "shell/CStartupState.h"
#include "data/RegistryRoutines.h"

#include "COnlineFixture.h"
#include "tests/support/FixtureWrites.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Records = std::vector<std::vector<std::string>>;

// A supplier advert of 46 fields; each text field names its place.
std::vector<std::string> Advert(int account, int number, const std::string& company = "Company")
{
    // Each field is first named "f1" to "f46" by its 1-based place, so a stored value shows which
    // field fed a column. Then the account, the advert number, the company and the four values at
    // indexes 41 to 44 are set.
    std::vector<std::string> fields;
    for (int i = 1; i <= 46; ++i)
        fields.push_back("f" + std::to_string(i));
    fields[0] = std::to_string(account);
    fields[1] = std::to_string(number);
    fields[2] = company;
    fields[41] = "2026";
    fields[42] = "7";
    fields[43] = "14";
    fields[44] = "Y";
    return fields;
}

// The path of a named banner inside the install's banner folder.
std::string BannerFile(const std::string& name)
{
    return (BannerFolder() + "/" + CString(name)).ToUtf8();
}

// Reads the whole file as bytes; a missing file gives "".
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CSplashDownloadsTest : public COnlineFixture {
protected:
    // Each call makes a new downloads object over the fixture's splash, whose fields collect the
    // progress values checked below.
    CSplashDownloads Downloads() { return CSplashDownloads(*m_Splash); }
};

} // namespace

TEST_F(CSplashDownloadsTest, SupplierAdvertsAreInsertedThenUpdatedInTheStatementsColumnOrder)
{
    // The first record, "27", is the expected count. Two adverts share account 7 and number 1, so
    // the second renames the first. The last record is cut down to one field.
    Records records = {{"27"}, Advert(7, 1, "Bride's Flowers"), Advert(7, 2), Advert(7, 1, "Renamed"), {"only one"}};
    records.back().clear(); // a record without its two numbers
    records.back().push_back("9");
    m_Site->Serve("/DBUpdateAds.php", CFakeSite::Records(records));

    // The query carries 2000-1-1, and two rows remain: the repeated advert updates rather than
    // adds. The checks pin which field fills which column, for example field 46 to
    // BannerLandingPage and field 41 to ShowTelephone.
    EXPECT_TRUE(Downloads().UpdateSupplierAds());
    EXPECT_EQ(m_Site->Targets(), std::vector<std::string>{"/DBUpdateAds.php?Year=2000&Month=1&Day=1"});
    EXPECT_EQ(AccountsCount("SELECT * FROM FernleafAds"), 2);
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=1", "CompanyDisplayName"), "Renamed");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=2", "BannerLandingPage"), "f46");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=2", "DescriptionBox"), "f9");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=2", "ShowTelephone"), "f41");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=2", "AdUpdatedDay"), "14");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AdNumber=2", "Active"), "Y");
    // The header gives 27 expected and 5 records per dot. All four records after the header are
    // counted as read, the refused one-field record included.
    EXPECT_EQ(m_Splash->m_AdsExpected, 27);
    EXPECT_EQ(m_Splash->m_AdRecordsPerDot, 5);
    EXPECT_TRUE(m_Splash->m_AdDownloadActive);
    EXPECT_EQ(m_Splash->m_AdRecordsRead, 4);

    // An apostrophe is stored once, and a short record fills the rest empty.
    m_Site->Serve("/DBUpdateAds.php", CFakeSite::Records({{"3"}, {"8", "1", "O'Neil's"}}));
    EXPECT_TRUE(Downloads().UpdateSupplierAds());
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AccountNumber=8", "CompanyDisplayName"), "O'Neil's");
    EXPECT_EQ(AccountsValue("SELECT * FROM FernleafAds WHERE AccountNumber=8", "AdUpdatedYear"), "0");
    EXPECT_EQ(m_Splash->m_AdRecordsPerDot, 1);
}

TEST_F(CSplashDownloadsTest, GeographyStoresEachKindAndTheServerDate)
{
    // The stored last-update date is what the query must carry: Year=2025&Month=12&Day=31.
    FixtureSql(g_AccountsConnection, "UPDATE Settings SET GeographyLastUpdatedYear=2025, "
                                     "GeographyLastUpdatedMonth=12, GeographyLastUpdatedDay=31");
    // The header holds the server date. Country, InnerCountry and CountyState each have their own
    // field layout. The lower-case "country" record is ignored, and the bare "Country" record
    // lacks fields.
    m_Site->Serve("/DBUpdateGeography.php",
                  CFakeSite::Records({{"2026", "6", "1"},
                                      {"Country", "2", "Kanada", "", "", "Yes", "2026", "5", "4"},
                                      {"Country", "40", "C\xC3\xB4te d'Ivoire", "i", "c", "Yes", "2026", "5", "4"},
                                      {"InnerCountry", "9", "40", "Lagunes", "Yes", "2026", "5", "4"},
                                      {"CountyState", "11", "77", "9", "Abidjan", "No", "2026", "5", "4"},
                                      {"country", "41", "ignored"},
                                      {"Country"}}));
    EXPECT_TRUE(Downloads().UpdateGeography());
    EXPECT_EQ(m_Site->Targets(), std::vector<std::string>{"/DBUpdateGeography.php?Year=2025&Month=12&Day=31"});
    EXPECT_EQ(m_Splash->m_ServerYear, 2026);
    EXPECT_EQ(m_Splash->m_ServerMonth, 6);
    EXPECT_EQ(m_Splash->m_ServerDay, 1);
    EXPECT_EQ(AccountsValue("SELECT * FROM Countries WHERE ID=2", "Name"), "Kanada");
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=2"), 1);
    EXPECT_EQ(AccountsValue("SELECT * FROM Countries WHERE ID=40", "Name"), "C\xC3\xB4te d'Ivoire");
    EXPECT_EQ(AccountsValue("SELECT * FROM InnerCountries WHERE ID=9", "CountryID"), "40");
    EXPECT_EQ(AccountsValue("SELECT * FROM CountyStates WHERE ID=11", "CountryID"), "77");
    EXPECT_EQ(AccountsValue("SELECT * FROM CountyStates WHERE ID=11", "Active"), "No");
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=41"), 0);
}

// A header of two fields, or an empty reply, stores nothing and leaves the server year at 1999. A
// full header alone then updates it and returns true.
TEST_F(CSplashDownloadsTest, AGeographyHeaderShortOfThreeFieldsStoresNothing)
{
    m_Splash->m_ServerYear = 1999;
    for (const std::string& reply : {CFakeSite::Records({{"2026", "6"}, {"Country", "60", "X"}}), std::string()}) {
        m_Site->Serve("/DBUpdateGeography.php", reply);
        Downloads().UpdateGeography();
        EXPECT_EQ(m_Splash->m_ServerYear, 1999);
        EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=60"), 0);
    }
    m_Site->Serve("/DBUpdateGeography.php", CFakeSite::Records({{"2030", "1", "2"}}));
    EXPECT_TRUE(Downloads().UpdateGeography());
    EXPECT_EQ(m_Splash->m_ServerYear, 2030);
}

TEST_F(CSplashDownloadsTest, FeatureAdvertsStoreDeleteAndFetchTheirBanners)
{
    // Row 5 exists before the download so that the DELETE record for LinkID 5 has something to
    // remove.
    FixtureSql(g_AccountsConnection, "INSERT INTO FeatureFormAds (LinkID, FeatureForm, BannerName, Active) "
                                     "VALUES (5, 'GUESTS', 'old.gif', 'Y')");
    m_Site->Serve("/Orvanta/Uploads/one.gif", "GIF one");
    m_Site->Serve("/Orvanta/Uploads/gone.gif", "GIF gone");
    m_Site->Serve("/Orvanta/Uploads/two words.gif", "GIF two");
    // The count is 6, so the seventh record (LinkID 4) is never read. LinkID 1 comes twice and its
    // later values win. LinkID 77 is deleted though no row exists.
    m_Site->Serve("/DBFeatureAds.php",
                  CFakeSite::Records({{"6"},
                                      {"1", "", "GUESTS", "one.gif", "Y", "https://a.example", "UK", "2"},
                                      {"1", "", "BUDGET", "one.gif", "Y", "https://b.example", "Bride's", "3"},
                                      {"5", "DELETE", "", "gone.gif", "Y"},
                                      {"77", "DELETE", "", "", "N"},
                                      {"2", "", "GUESTS", "two words.gif", "Y", "", "UK", "1"},
                                      {"3", "", "GUESTS", "never.gif", "N", "", "UK", "4"},
                                      {"4", "", "beyond", "the count", "Y"}}));
    EXPECT_TRUE(Downloads().UpdateFeatureAds());
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=1", "FeatureForm"), "BUDGET");
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=1", "Country"), "Bride's");
    EXPECT_EQ(AccountsValue("SELECT * FROM FeatureFormAds WHERE LinkID=1", "MyPosition"), "3");
    // Only rows 1, 2 and 3 remain: 5 was deleted and 4 lay beyond the count.
    EXPECT_EQ(AccountsCount("SELECT * FROM FeatureFormAds"), 3); // 1, 2 and 3
    EXPECT_EQ(FileText(BannerFile("one.gif")), "GIF one");
    EXPECT_EQ(FileText(BannerFile("gone.gif")), "GIF gone"); // deleted, yet active "Y"
    EXPECT_EQ(FileText(BannerFile("two words.gif")), "GIF two");
    // Banners are fetched only for records marked "Y", a DELETE record included. Spaces are
    // encoded as %20 in the request.
    EXPECT_FALSE(std::filesystem::exists(BannerFile("never.gif")));
    const auto targets = m_Site->Targets();
    EXPECT_EQ(targets.at(0), "/DBFeatureAds.php?Year=2000&Month=1&Day=1");
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/Orvanta/Uploads/two%20words.gif"), targets.end());
    EXPECT_TRUE(m_Splash->m_FeatureAdsReply.IsEmpty());
}

TEST_F(CSplashDownloadsTest, FeatureAdvertQueriesAfterAnUpdateAndInTestMode)
{
    m_Site->Serve("/DBFeatureAds.php", CFakeSite::Records({{"0"}, {"9", "", "GUESTS", "", "N"}}));
    // With "Updated" set to "1" the query asks from 0/0/0. Test mode adds un=orvantatest and uses
    // the stored date.
    RegWriteString(kProgramKey, "Updated", "1");
    Downloads().UpdateFeatureAds();
    RegWriteString(kProgramKey, "Updated", "0");
    g_TestMode = true;
    Downloads().UpdateFeatureAds();
    g_TestMode = false;
    EXPECT_EQ(m_Site->Targets(), (std::vector<std::string>{"/DBFeatureAds.php?Year=0&Month=0&Day=0",
                                                            "/DBFeatureAds.php?un=orvantatest&Year=2000&Month=1&Day=1"}));
    EXPECT_EQ(AccountsCount("SELECT * FROM FeatureFormAds"), 0); // a count of 0 stores nothing
}

TEST_F(CSplashDownloadsTest, HostileBannerNamesAreNeverRequestedAndFailedFetchesKeepTheOldBanner)
{
    // The old banner is written first. Its fetch is cut after 100 of 3000 bytes, so keeping "old
    // banner" shows a failed fetch does not overwrite it.
    std::ofstream(BannerFile("kept.gif")) << "old banner";
    CFakeReply cut;
    cut.m_Body = std::string(3000, 'x');
    cut.m_CutAfter = 100;
    m_Site->Serve("/Orvanta/Uploads/kept.gif", cut);
    Records records = {{"9"}};
    // Each name has a path separator, a drive, a dot, is empty or has a control character. The
    // 256-character name is added below.
    for (const char* name : {"../x.gif", "a/b.gif", "C:x", "..\\x", ".", "", "tab\there.gif"})
        records.push_back({"1", "", "GUESTS", name, "Y"});
    records.push_back({"2", "", "GUESTS", "kept.gif", "Y"});
    records.push_back({"3", "", "GUESTS", std::string(256, 'n'), "Y"});
    m_Site->Serve("/DBFeatureAds.php", CFakeSite::Records(records));

    Downloads().UpdateFeatureAds();
    EXPECT_EQ(FileText(BannerFile("kept.gif")), "old banner");
    // Only the advert query and kept.gif were requested. Nothing was written above the banner
    // folder, and the folder still holds just the one file.
    for (const std::string& target : m_Site->Targets())
        EXPECT_TRUE(target.rfind("/DBFeatureAds.php", 0) == 0 || target == "/Orvanta/Uploads/kept.gif") << target;
    EXPECT_FALSE(std::filesystem::exists(m_Install->Folder().ToUtf8() + "/x.gif"));
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(BannerFolder().ToUtf8()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(CSplashDownloadsTest, HostileRepliesEndWithoutHarm)
{
    // Cut mid-record: the records before it stay, none after; the failure
    // of the geography read passes on, that of the adverts does not.
    const std::string geography = CFakeSite::Records(
        {{"2026", "1", "1"}, {"Country", "70", "Before", "", "", "Yes"}, {"Country", "71", "Cut", "", "", "Yes"}});
    CFakeReply cut;
    cut.m_Body = geography + CFakeSite::Records({{"Country", "72", "After"}});
    // The cut falls 8 bytes before the end of record 71. Record 70 stays, 71 and 72 are lost, and
    // the geography failure surfaces as a CInternetException.
    cut.m_CutAfter = geography.size() - 8;
    m_Site->Serve("/DBUpdateGeography.php", cut);
    EXPECT_THROW(Downloads().UpdateGeography(), CInternetException);
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID=70"), 1);
    EXPECT_EQ(AccountsCount("SELECT * FROM Countries WHERE ID>70"), 0);

    CFakeReply cutAds;
    cutAds.m_Body = CFakeSite::Records({{"2"}, Advert(1, 1), Advert(1, 2)});
    // Cut 20 bytes before the end, so only the first advert is stored. The supplier download
    // returns false instead of throwing.
    cutAds.m_CutAfter = cutAds.m_Body.size() - 20;
    m_Site->Serve("/DBUpdateAds.php", cutAds);
    EXPECT_FALSE(Downloads().UpdateSupplierAds());
    EXPECT_EQ(AccountsCount("SELECT * FROM FernleafAds"), 1);

    // A drip past the stall limit.
    CFakeReply drip;
    drip.m_Body = CFakeSite::Records({{"1"}, Advert(2, 1)});
    // The pause is well past the 500 ms stall limit set by the fixture.
    drip.m_DripMs = 1600; // the stall check runs about once a second
    m_Site->Serve("/DBUpdateAds.php", drip);
    EXPECT_FALSE(Downloads().UpdateSupplierAds());

    // Too large, an error page, bytes in another encoding.
    CFakeReply huge;
    // A body of 9 MiB is refused with an exception, and the feature reply stays empty.
    huge.m_Body = std::string(9 * 1024 * 1024, 'h');
    m_Site->Serve("/DBFeatureAds.php", huge);
    EXPECT_THROW(Downloads().UpdateFeatureAds(), CInternetException);
    EXPECT_TRUE(m_Splash->m_FeatureAdsReply.IsEmpty());

    CFakeReply missing;
    missing.m_Status = 404;
    // A 404 stores nothing, even with a well-formed body.
    missing.m_Body = CFakeSite::Records({{"1"}, {"50", "", "GUESTS"}});
    m_Site->Serve("/DBFeatureAds.php", missing);
    EXPECT_FALSE(Downloads().UpdateFeatureAds());
    EXPECT_EQ(AccountsCount("SELECT * FROM FeatureFormAds WHERE LinkID=50"), 0);

    // The name bytes are not valid UTF-8, so each byte is taken as a character of its own. Even
    // the valid é pair becomes two characters, as the expected value shows.
    m_Site->Serve("/DBUpdateGeography.php",
                  std::string("2026#~1#~1#~\xAC" "Country#~80#~Caf\xC3\xA9\x81\x90#~#~#~Yes#~\xAC"));
    EXPECT_TRUE(Downloads().UpdateGeography());
    EXPECT_EQ(AccountsValue("SELECT * FROM Countries WHERE ID=80", "Name"), "Caf\xC3\x83\xC2\xA9\xC2\x81\xC2\x90");
}

TEST_F(CSplashDownloadsTest, SupplierAccountsAreNeverDownloaded)
{
    // The call reports success without a request, and storing a record writes no row.
    EXPECT_TRUE(Downloads().UpdateSupplierAccounts());
    Downloads().StoreSupplierAccountRecord("1#~2#~");
    EXPECT_TRUE(m_Site->Log().empty());
    EXPECT_EQ(AccountsCount("SELECT * FROM FernleafAccounts"), 0);
}

// Three records of each download, the second damaged at its very end (a
// NUL where its closing '#' stands): the second alone is refused, the
// others are stored, and the download does not count as complete, so that
// it is asked for again.
TEST_F(CSplashDownloadsTest, ADamagedRecordCostsOnlyItselfAndLeavesItsDownloadIncomplete)
{
    struct Case {
        const char* path;
        std::string reply;
        // A pointer to the download method under test, so one loop drives all three downloads.
        bool (CSplashDownloads::*download)();
        const char* kept; // the first and third records
        const char* lost;
    };
    // The advert's last field becomes "Bad", the marker DamagedAtItsEnd looks for in the second
    // record. The other two cases end their second record with "Bad" as well.
    std::vector<std::string> badAdvert = Advert(1, 2);
    badAdvert.back() = "Bad";
    const Case cases[] = {
        {"/DBUpdateAds.php", CFakeSite::Records({{"3"}, Advert(1, 1), badAdvert, Advert(1, 3)}),
         &CSplashDownloads::UpdateSupplierAds, "SELECT * FROM FernleafAds WHERE AdNumber IN (1, 3)",
         "SELECT * FROM FernleafAds WHERE AdNumber=2"},
        {"/DBUpdateGeography.php",
         CFakeSite::Records({{"2026", "6", "1"}, {"Country", "61", "A", "", "", "Yes"},
                             {"Country", "62", "B", "", "", "Bad"}, {"Country", "63", "C", "", "", "Yes"}}),
         &CSplashDownloads::UpdateGeography, "SELECT * FROM Countries WHERE ID IN (61, 63)",
         "SELECT * FROM Countries WHERE ID=62"},
        {"/DBFeatureAds.php",
         CFakeSite::Records({{"3"}, {"61", "", "GUESTS", "", "N", "", "UK", "1"},
                             {"62", "", "GUESTS", "", "N", "", "UK", "Bad"},
                             {"63", "", "GUESTS", "", "N", "", "UK", "3"}}),
         &CSplashDownloads::UpdateFeatureAds, "SELECT * FROM FeatureFormAds WHERE LinkID IN (61, 63)",
         "SELECT * FROM FeatureFormAds WHERE LinkID=62"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_Site->Serve(c.path, DamagedAtItsEnd(c.reply, "Bad"));
        // One object is kept for both passes, so the retry runs on the same downloads object.
        CSplashDownloads downloads = Downloads();
        EXPECT_FALSE((downloads.*c.download)());
        EXPECT_EQ(AccountsCount(c.kept), 2);
        EXPECT_EQ(AccountsCount(c.lost), 0);

        // The undamaged reply, asked for again, must now store the record that was lost.
        m_Site->Serve(c.path, c.reply);
        EXPECT_TRUE((downloads.*c.download)()) << "asked again, whole";
        EXPECT_EQ(AccountsCount(c.lost), 1);
    }
}

// A reply far larger than the transfer holds for its reader, stored far
// more slowly than the page limit: the time spent storing is not the
// site's, so it arrives whole. Past the reply cap it counts as incomplete,
// and the whole reply that follows stores no advert of the head twice.
TEST_F(CSplashDownloadsTest, SixtyThousandAdvertsArriveWholeOrAreRefusedPastTheCap)
{
    // Account i/100 and number i%100 make each of the 60000 adverts distinct. The reply must
    // exceed twice the reader buffer, and the page and stall limits are raised to 10 s and 5 s.
    constexpr int ADVERTS = 60000;
    Records records = {{std::to_string(ADVERTS)}};
    for (int i = 0; i < ADVERTS; ++i)
        records.push_back(Advert(i / 100, i % 100));
    const std::string reply = CFakeSite::Records(records);
    ASSERT_GT(reply.size(), 2 * NetLimits().m_ReaderBufferBytes);
    m_Site->Serve("/DBUpdateAds.php", reply);
    NetLimits().m_PageMs = 10000;
    NetLimits().m_StallMs = 5000;

    // The cap is a tenth of the reply, so the download fails after storing some, but fewer than
    // 6000, adverts.
    NetLimits().m_MaxRecordReplyBytes = static_cast<std::int64_t>(reply.size() / 10);
    EXPECT_FALSE(Downloads().UpdateSupplierAds());
    const int head = AccountsCount("SELECT * FROM FernleafAds");
    EXPECT_GT(head, 0);
    EXPECT_LT(head, ADVERTS / 10);

    // With the default cap the whole reply arrives. The final count of exactly 60000 shows the
    // adverts stored by the first pass were not stored twice.
    NetLimits().m_MaxRecordReplyBytes = m_SavedLimits.m_MaxRecordReplyBytes;
    EXPECT_TRUE(Downloads().UpdateSupplierAds());
    EXPECT_EQ(AccountsCount("SELECT * FROM FernleafAds"), ADVERTS);
}
