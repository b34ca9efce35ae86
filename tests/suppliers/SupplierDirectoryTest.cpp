// The supplier directory on an installed plan with geography and adverts
// written into its accounts database: the category table, the places, the
// search, the cards, their links and "Add to your address book", and the
// banners fetched in the background.

#include "CSuppliersFixture.h"

#include "data/UsageCounters.h"
#include "framework/BannerImages.h"
#include "framework/ElementLookup.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"
#include "suppliers/CBannerDownloads.h"
#include "suppliers/RegisterSuppliers.h"
#include "suppliers/DirectoryCategories.h"
#include "suppliers/frmSupplierSearch.h"

#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>

namespace {

// A 2 x 1 BMP: enough of a picture for the decoder.
std::string TinyBmp(int width = 2)
{
    // Each BMP pixel row is padded to a multiple of 4 bytes. Width 2 gives 6 bytes, padded to 8;
    // width 600 gives 1800, already a multiple. The file is the 54 header bytes plus that single
    // row.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes;
    std::string bmp(static_cast<size_t>(size), '\0');
    // put writes value little-endian into bytes consecutive bytes starting at offset at.
    auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // These are the standard BMP header fields: file size, pixel offset 54, info header size 40,
    // width, height 1, one plane, 24 bits per pixel and image size. Every pixel byte stays zero.
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, 1, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, rowBytes, 4);
    return bmp;
}

// Open puts the category key into m_MenuGroup before the screen opens. Choose sets country, region
// and county in that order, refreshing the lists after the first two so each narrower list is
// rebuilt before its text is set. Items, Found and Hits read back the drop-downs, the search
// results and the usage counters.
class SupplierDirectoryTest : public CSuppliersFixture {
protected:
    void SetUp() override
    {
        CSuppliersFixture::SetUp();
        // The place and advert tables are emptied first, so the fixed IDs below cannot clash with
        // rows the installed plan already holds.
        for (const char* sql : {"DELETE FROM Countries", "DELETE FROM InnerCountries", "DELETE FROM CountyStates",
                                "DELETE FROM FernleafAds"})
            Accounts(sql);
        // Britain with two regions; Ireland without; an inactive country.
        Accounts("INSERT INTO Countries (ID, Name, Active) VALUES (10, 'Britain', 'Yes'), (20, 'Ireland', 'Yes'), "
                 "(30, 'Atlantis', 'No')");
        Accounts("INSERT INTO InnerCountries (ID, CountryID, Name, Active) VALUES (11, 10, 'England', 'Yes'), "
                 "(12, 10, 'Wales', 'Yes'), (13, 10, 'Mercia', 'No')");
        // In SQL '' is one apostrophe, so the county is stored as Ker'ry. Sli%go_ carries the LIKE
        // wildcard characters. Ireland's counties have InnerCountryID 0 because Ireland has no
        // regions.
        Accounts("INSERT INTO CountyStates (ID, CountryID, InnerCountryID, Name, Active) VALUES "
                 "(101, 10, 11, 'Kent', 'Yes'), (102, 10, 11, 'Surrey', 'Yes'), (103, 10, 12, 'Gwynedd', 'Yes'), "
                 "(201, 20, 0, 'Cork', 'Yes'), (202, 20, 0, 'Ker''ry', 'Yes'), (203, 20, 0, 'Sli%go_', 'Yes')");
        // All three saved selections are cleared, so a test starts with no place preset unless it
        // writes one.
        Accounts("UPDATE Settings SET DefaultCountrySelection=0, DefaultInnerCountrySelection=0, "
                 "DefaultCountyStateSelection=0");
    }
    void TearDown() override
    {
        // Background banner downloads are awaited before the base teardown runs, so none of them
        // is still running when the fixture's resources go.
        CBannerDownloads::WaitForAll();
        CSuppliersFixture::TearDown();
    }
    static void Accounts(const CString& sql, const CDbParams& params = {})
    {
        // An ASSERT inside a helper marks the test failed but only returns from the helper; the
        // SQL text is printed with the failure.
        ASSERT_TRUE(FixtureSql(g_AccountsConnection, sql, params)) << sql.ToUtf8();
    }
    // One advert; the fields a test does not name are empty.
    static void AddAdvert(int account, const char* name, const char* country, const char* regions,
                          const char* service = "Florist", const char* chosen = "", const char* active = "Y",
                          const char* banner = "")
    {
        // AdNumber is always 1, and email and website are the same for every advert. The eight
        // parameters bind to the ? marks in order.
        Accounts("INSERT INTO FernleafAds (AccountNumber, AdNumber, CompanyDisplayName, ServiceType, "
                 "AdAppearsInCountry, AdAppearsInRegions, ChosenAdvertising, Active, BannerName, Email, "
                 "WebsiteLanding, WebsiteDisplay) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, 'shop@x.test', 'www.x.test', "
                 "'www.x.test')",
                 {account, name, service, country, regions, chosen, active, banner});
    }
    // ProcessEvents handles the messages waiting after the screen opens before the test reads it.
    void Open(const char* key = "FLOWERS")
    {
        m_Screen.m_MenuGroup = key;
        m_Driver.Open(m_Screen);
        CWndDriver::ProcessEvents();
    }
    // The county text is set last and no refresh follows it, so the county list stays the one
    // built for the chosen region.
    void Choose(const char* country, const char* region = "", const char* county = "")
    {
        FindElementByKey(m_Screen.m_DropDowns, "Country")->m_Text = country;
        m_Screen.RefreshLocationLists();
        FindElementByKey(m_Screen.m_DropDowns, "InnerCountry")->m_Text = region;
        m_Screen.RefreshLocationLists();
        FindElementByKey(m_Screen.m_DropDowns, "CountyState")->m_Text = county;
    }
    std::vector<std::string> Items(const char* key)
    {
        std::vector<std::string> items;
        CDropDownBox* box = FindElementByKey(m_Screen.m_DropDowns, key);
        for (int i = 0; i < box->m_List->m_Count; ++i)
            items.push_back(box->m_List->m_Items[i].m_Text.ToUtf8());
        return items;
    }
    std::vector<std::string> Found()
    {
        std::vector<std::string> names;
        for (const CSupplierResult& advert : m_Screen.m_Results)
            names.push_back(advert.CompanyDisplayName.ToUtf8());
        return names;
    }
    // The counter is read from the first row of Hits. An empty table gives -1, so a missing row is
    // not mistaken for a zero count.
    static int Hits(const char* counter)
    {
        CDbRecordsetPtr rows = CreateRecordset();
        OpenRecordset(rows, "SELECT * FROM Hits");
        return rows->IsEOF() ? -1 : ReadFieldInt(*rows, counter);
    }

    frmSupplierSearch m_Screen;
    CFormDriver m_Driver;
};

} // namespace

TEST_F(SupplierDirectoryTest, TheCategoryTableConfiguresTheScreen)
{
    // The table has 33 categories, and a key lookup tells letter case apart ("cars" finds
    // nothing). Every category's up-to key is its group plus "MENU". A category with an opening
    // counter must also have a search counter, and both must be known usage counters.
    ASSERT_EQ(DirectoryCategories().size(), 33u);
    const CDirectoryCategory* cars = FindDirectoryCategory("CARS");
    ASSERT_NE(cars, nullptr);
    EXPECT_STREQ(cars->m_ServiceType, "Car Hire Company");
    EXPECT_STREQ(FindDirectoryCategory("HONEYMOONACCOMMODATION")->m_ServiceType, "Holiday Accomodation Provider");
    EXPECT_STREQ(FindDirectoryCategory("RECEPTIONSPECIALISTS")->m_Heading, "SPEICIALISTS");
    EXPECT_EQ(FindDirectoryCategory("cars"), nullptr);
    for (const CDirectoryCategory& category : DirectoryCategories()) {
        EXPECT_EQ(CString(category.m_UpToKey), CString(category.m_Group) + "MENU") << category.m_Key;
        if (category.m_OpeningCounter) {
            EXPECT_TRUE(IsUsageCounter(category.m_OpeningCounter)) << category.m_OpeningCounter;
            EXPECT_TRUE(IsUsageCounter(category.m_SearchCounter)) << category.m_SearchCounter;
        }
    }
    const int before = Hits("HireCars");
    // Opening CARS adds one to HireCars and copies the heading, service type, group and up-to key.
    // m_MenuGroup is replaced by the group "SERVICE", while m_CategoryKey keeps "CARS".
    Open("CARS");
    EXPECT_EQ(Hits("HireCars"), before + 1);
    EXPECT_EQ(m_Screen.m_Heading, CString("WEDDING CARS"));
    EXPECT_EQ(m_Screen.m_ServiceType, CString("Car Hire Company"));
    EXPECT_EQ(m_Screen.m_MenuGroup, CString("SERVICE"));
    EXPECT_EQ(m_Screen.m_UpToKey, CString("SERVICEMENU"));
    EXPECT_EQ(m_Screen.m_CategoryKey, CString("CARS"));
}

TEST_F(SupplierDirectoryTest, AnUnknownKeyOpensWithoutHeadingOrServiceType)
{
    // An unknown key leaves heading and service type empty and keeps the given key as m_MenuGroup.
    Open("NOSUCHKEY");
    EXPECT_TRUE(m_Screen.m_Heading.IsEmpty());
    EXPECT_TRUE(m_Screen.m_ServiceType.IsEmpty());
    EXPECT_EQ(m_Screen.m_MenuGroup, CString("NOSUCHKEY"));
}

TEST_F(SupplierDirectoryTest, ACountryNarrowsTheRegionsAndCounties)
{
    // Only active countries and regions are listed, so Atlantis and Mercia never appear. Before a
    // region is chosen, the county list holds a single blank.
    Open();
    EXPECT_EQ(Items("Country"), (std::vector<std::string>{"Britain", "Ireland"}));
    Choose("Britain");
    EXPECT_EQ(Items("InnerCountry"), (std::vector<std::string>{"England", "Wales"}));
    EXPECT_EQ(Items("CountyState"), (std::vector<std::string>{" "}));
    EXPECT_TRUE(FindElementByKey(m_Screen.m_DropDowns, "InnerCountry")->m_Visible);
    // With the region list visible, the county list sits at x 345 and the search button at 470.
    // For Ireland, which has no regions, the region list is hidden and both shift left, to 219 and
    // 345.
    EXPECT_EQ(FindElementByKey(m_Screen.m_DropDowns, "CountyState")->m_X, 345);
    EXPECT_EQ(m_Screen.m_SearchButtonX, 470);
    Choose("Britain", "England");
    EXPECT_EQ(Items("CountyState"), (std::vector<std::string>{"Kent", "Surrey"}));

    // "Kent" is set by hand to show that changing the country clears the chosen county.
    FindElementByKey(m_Screen.m_DropDowns, "CountyState")->m_Text = "Kent";
    Choose("Ireland");
    EXPECT_FALSE(FindElementByKey(m_Screen.m_DropDowns, "InnerCountry")->m_Visible);
    EXPECT_EQ(FindElementByKey(m_Screen.m_DropDowns, "CountyState")->m_X, 219);
    EXPECT_EQ(m_Screen.m_SearchButtonX, 345);
    EXPECT_EQ(Items("CountyState"), (std::vector<std::string>{"Cork", "Ker'ry", "Sli%go_"}));
    EXPECT_TRUE(FindElementByKey(m_Screen.m_DropDowns, "CountyState")->m_Text.IsEmpty());
}

TEST_F(SupplierDirectoryTest, TheLastSearchedPlaceIsPresetAsFarAsItStillExists)
{
    struct Case {
        int country, region, county;
        const char* texts; // Country/InnerCountry/CountyState
    };
    // Each expected value joins the three drop-down texts with "/", so "Britain//" means a country
    // with no region and no county. An inactive region drops both region and county. An inactive
    // country, or no saved country, leaves all three empty.
    const Case cases[] = {
        {10, 11, 102, "Britain/England/Surrey"},
        {10, 0, 0, "Britain//"},
        {20, 0, 202, "Ireland//Ker'ry"},
        {10, 13, 101, "Britain//"},  // an inactive region
        {30, 0, 0, "//"},            // an inactive country
        {0, 0, 0, "//"},
    };
    for (const Case& c : cases) {
        Accounts("UPDATE Settings SET DefaultCountrySelection=?, DefaultInnerCountrySelection=?, "
                 "DefaultCountyStateSelection=?",
                 {c.country, c.region, c.county});
        frmSupplierSearch screen;
        screen.m_MenuGroup = "FLOWERS";
        CFormDriver driver;
        driver.Open(screen);
        std::string texts;
        // Only the Country text gets no "/" in front. When it is empty, texts stays empty and the
        // region still adds "/", so all-empty gives "//".
        for (const char* key : {"Country", "InnerCountry", "CountyState"})
            texts += (texts.empty() && CString(key) == "Country" ? "" : "/")
                     + FindElementByKey(screen.m_DropDowns, key)->m_Text.ToUtf8();
        EXPECT_EQ(texts, c.texts) << c.country << "/" << c.region << "/" << c.county;
        screen.DestroyWindow();
    }
}

TEST_F(SupplierDirectoryTest, TheSearchMatchesTheCountyAsAWholeItem)
{
    // Regions are a "|"-separated list, and "All" matches every county. Kent matches |Kent| but
    // not |Kentish|. Inactive adverts and other services are left out. |kent| with service
    // "florist" is still found, so case is ignored there. The empty item in |Kent|| also matches
    // when no county is chosen.
    AddAdvert(1, "Kent Blooms", "Britain", "|Kent|Surrey|");
    AddAdvert(2, "Everywhere", "Britain", "All");
    AddAdvert(3, "Kentish Town", "Britain", "|Kentish|");
    AddAdvert(4, "Closed", "Britain", "|Kent|", "Florist", "", "N");
    AddAdvert(5, "Lower case", "Britain", "|kent|", "florist");
    AddAdvert(6, "Cakes", "Britain", "|Kent|", "Cake Maker");
    AddAdvert(7, "Kerry Roses", "Ireland", "|Ker'ry|");
    AddAdvert(8, "Sligo", "Ireland", "|Sli%go_|");
    AddAdvert(9, "Wildcard", "Ireland", "|SliXgoY|");
    AddAdvert(10, "Empty item", "Britain", "|Kent||");
    Open();
    struct Case {
        const char* country;
        const char* region;
        const char* county;
        std::vector<std::string> found;
    };
    // Results come in account order here. Choosing only a region finds just "All" and the empty
    // item, not the regional adverts. Sli%go_ matches only itself and not SliXgoY, so % and _ are
    // not treated as wildcards.
    const Case cases[] = {
        {"Britain", "England", "Kent", {"Kent Blooms", "Everywhere", "Lower case", "Empty item"}},
        {"Britain", "England", "", {"Everywhere", "Empty item"}},
        {"Britain", "", "", {"Everywhere", "Empty item"}},
        {"Ireland", "", "Ker'ry", {"Kerry Roses"}},
        {"Ireland", "", "Sli%go_", {"Sligo"}},
    };
    for (const Case& c : cases) {
        Choose(c.country, c.region, c.county);
        m_Screen.OnSearch();
        EXPECT_EQ(Found(), c.found) << c.country << " " << c.county;
    }
}

TEST_F(SupplierDirectoryTest, EmptySearchesAlternateTheirTextAndARefusedSearchIsStillCounted)
{
    Open();
    const int runs = Hits("RunSearch");
    const int florists = Hits("RunSearchFlowers");
    // A search without a country is refused with a notice, yet both RunSearch and the category's
    // search counter still go up by one, and the status bar stays empty.
    m_Screen.OnSearch();
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"Please select a country"}));
    EXPECT_EQ(Hits("RunSearch"), runs + 1);
    EXPECT_EQ(Hits("RunSearchFlowers"), florists + 1);
    EXPECT_TRUE(m_Screen.m_StatusText.IsEmpty());

    Choose("Britain", "Wales", "Gwynedd");
    // With no matching advert, the status text alternates on every search: plain, then with the
    // hint, then plain again.
    const char* texts[] = {"No results found", "No results found. Try searching another nearby location.",
                           "No results found"};
    for (const char* text : texts) {
        m_Screen.OnSearch();
        EXPECT_EQ(m_Screen.m_StatusText, CString(text));
    }
    CDbRecordsetPtr rows = CreateRecordset();
    OpenAccountsRecordset(rows, "SELECT * FROM Settings");
    // A search saves the chosen IDs as the next preset: Britain 10, Wales 12, Gwynedd 103.
    EXPECT_EQ(ReadFieldInt(*rows, "DefaultCountrySelection"), 10);
    EXPECT_EQ(ReadFieldInt(*rows, "DefaultInnerCountrySelection"), 12);
    EXPECT_EQ(ReadFieldInt(*rows, "DefaultCountyStateSelection"), 103);

    AddAdvert(1, "A", "Britain", "All");
    AddAdvert(2, "B", "Britain", "All");
    AddAdvert(3, "C", "Britain", "All");
    m_Screen.OnSearch();
    // Three "All" adverts for Britain give "Displaying 3 Results".
    EXPECT_EQ(m_Screen.m_StatusText, CString("Displaying 3 Results"));
}

TEST_F(SupplierDirectoryTest, ARowBecomesARecordWithItsFlagsAndTextsAsDownloaded)
{
    struct Case {
        const char* chosen;
        const char* shows; // ShowCompanyAddress, ShowCity, ShowZip, ShowTelephone
        const char* address; // Address1/2/3, City, CountyState, Postcode
        int flags;
        const char* shown; // the four Show... as read, "1" or "0"
        int lines;
        bool city, postcode;
    };
    const Case cases[] = {
        {"Banner Text", "Y/yes/y/N", "1 Road//Top & Tail/ / /", 0x19, "1010", 1, true, false},
        {"email website", "n/Y/Y/y", "////Kent/PC1", 1, "0111", 2, false, true},
        {"Email Website", "///", "/2 Lane//Town//", 7, "0000", 2, true, false},
    };
    for (const Case& c : cases) {
        Accounts("DELETE FROM FernleafAds");
        std::vector<std::string> shows, address;
        // Reading past the end of the stream leaves each new element empty. So "///" yields four
        // empty strings, and the loop always fills exactly 4 show values and 6 address parts.
        for (std::stringstream in(c.shows); shows.size() < 4;)
            std::getline(in, shows.emplace_back(), '/');
        for (std::stringstream in(c.address); address.size() < 6;)
            std::getline(in, address.emplace_back(), '/');
        Accounts("INSERT INTO FernleafAds (AccountNumber, AdNumber, CompanyDisplayName, ChosenAdvertising, "
                 "ShowCompanyAddress, ShowCity, ShowZip, ShowTelephone, Address1, Address2, Address3, City, "
                 "CountyState, Postcode, BannerName, DescriptionBox, WebsiteLanding) VALUES (17, 2, "
                 "'Bloom & Petal', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'rose.jpg', 'Fresh<BR>Stems & more', "
                 "'http://b.test/a?x=1&y=2')",
                 {c.chosen, shows[0], shows[1], shows[2], shows[3], address[0], address[1], address[2],
                  address[3], address[4], address[5]});
        CDbRecordsetPtr rows = CreateRecordset();
        // Columns() supplies the select list that ReadFromRow expects; the row is read through it.
        ASSERT_TRUE(OpenAccountsRecordset(rows, CString("SELECT ") + CSupplierAdvert::Columns().c_str()
                                                    + " FROM FernleafAds"));
        CSupplierAdvert advert;
        advert.ReadFromRow(*rows);
        const CAdvertFacts& facts = advert.m_Facts;
        const std::string shown = std::string(facts.m_ShowCompanyAddress ? "1" : "0") + (facts.m_ShowCity ? "1" : "0")
                                  + (facts.m_ShowZip ? "1" : "0") + (facts.m_ShowTelephone ? "1" : "0");
        EXPECT_EQ(facts.m_ContentFlags, c.flags) << c.chosen << ": the words are case-sensitive";
        EXPECT_EQ(shown, c.shown) << c.shows << ": \"yes\" is not \"y\"";
        EXPECT_EQ(facts.m_AddressLines, c.lines) << c.address << ": a lone blank is no line";
        EXPECT_EQ(facts.m_HasCity, c.city) << c.address;
        EXPECT_EQ(facts.m_HasPostcode, c.postcode) << c.address;
        EXPECT_EQ(advert.CompanyDisplayName, CString("Bloom & Petal")) << "kept single";
        // "<BR>" in the description becomes CRLF, and "&" is kept as one character.
        EXPECT_EQ(advert.DescriptionBox, CString("Fresh\r\nStems & more"));
        // The banner file name is "AC", then the account number, then "ADNAME", then the stored
        // name: account 17 with rose.jpg gives AC17ADNAMErose.jpg.
        EXPECT_EQ(advert.BannerFileName(), CString("AC17ADNAMErose.jpg"));
    }
    CSupplierAdvert advert;
    advert.Address1 = "1 Road";
    advert.Address3 = "Top & Tail";
    // AddressLine joins the three address fields with ", " and keeps the empty middle one.
    EXPECT_EQ(advert.AddressLine(), CString("1 Road, , Top & Tail"));
    // A name with a parent or folder part, a drive colon, or an empty name gets no banner file
    // name.
    for (const char* name : {"../x.jpg", "a/b.jpg", "a\\b.jpg", "c:x.jpg", ""})
        EXPECT_TRUE(CSupplierAdvert::BannerFileName(1, name).IsEmpty()) << name;
}

TEST_F(SupplierDirectoryTest, CardHeightsFollowWhatTheAdvertiserBought)
{
    Accounts("INSERT INTO FernleafAds (AccountNumber, CompanyDisplayName, ServiceType, AdAppearsInCountry, "
             "AdAppearsInRegions, Active, ChosenAdvertising, ShowCompanyAddress, ShowCity, ShowZip, ShowTelephone, "
             "Address1, City, CountyState, Postcode, Telephone, Email, BannerName) VALUES "
             "(1, 'Plain', 'Florist', 'Britain', 'All', 'Y', '', 'N', 'N', 'N', 'N', '', '', '', '', '', '', ''), "
             "(2, 'Address', 'Florist', 'Britain', 'All', 'Y', 'Email', 'Y', 'Y', 'Y', 'Y', '1 Road', 'Town', "
             "'County', 'PC1', '555', 'a@b.test', ''), "
             "(3, 'Banner', 'Florist', 'Britain', 'All', 'Y', 'Banner', 'N', 'N', 'N', 'N', '', '', '', '', '', '', "
             "'b.jpg'), "
             "(4, 'City only', 'Florist', 'Britain', 'All', 'Y', '', 'N', 'Y', 'N', 'N', '', '', '', '', '', '', '')");
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    ASSERT_EQ(m_Screen.ResultCount(), 4);
    // A card with nothing bought is 23 high. The address card adds 4 lines of 13, then 13, 6 and
    // 14: 23 + 52 + 33 = 108.
    EXPECT_EQ(m_Screen.CardHeight(0), 23);
    EXPECT_EQ(m_Screen.CardHeight(1), 23 + 4 * 13 + 13 + 6 + 14);
    // Until its picture loads, a banner card reserves 72 plus 14. Once loaded at height 60 it
    // takes 23 + 60 + 14 = 97.
    EXPECT_EQ(m_Screen.CardHeight(2), 23 + 72 + 14);
    EXPECT_EQ(m_Screen.CardHeight(3), 23) << "an empty city takes no line";
    auto& banners = m_Screen.m_Banners;
    // Only advert 3 names a banner file, so there is one banner entry.
    ASSERT_EQ(banners.size(), 1u);
    banners[0].m_Loaded = true;
    banners[0].m_Height = 60;
    EXPECT_EQ(m_Screen.CardHeight(2), 23 + 60 + 14);
    m_Screen.LayoutCards();
    // LayoutCards puts the first card's top at 130. The next card starts 3 + 11 below the first
    // card's 23-pixel height: 130 + 37 = 167.
    EXPECT_EQ(m_Screen.m_Results[0].m_CardTop, 130);
    EXPECT_EQ(m_Screen.m_Results[1].m_CardTop, 130 + 23 + 3 + 11);
}

TEST_F(SupplierDirectoryTest, LinksCarryTheReferenceAndOnlySafeAddressesOpen)
{
    CSupplierAdvert advert;
    advert.WebsiteLanding = "http://b.test/a.htm";
    // The reference is appended with "?" when the address has no query and with "&" when it has
    // one.
    EXPECT_EQ(frmSupplierSearch::SiteAddress(advert), CString("http://b.test/a.htm?RefID=Orvanta"));
    advert.WebsiteLanding = "http://b.test/a.htm?p=1&q=2";
    EXPECT_EQ(frmSupplierSearch::SiteAddress(advert), CString("http://b.test/a.htm?p=1&q=2&RefID=Orvanta"));
    // With no banner landing page, the banner opens the site's landing address.
    EXPECT_EQ(frmSupplierSearch::BannerAddress(advert), advert.WebsiteLanding) << "no landing page: the site";
    advert.BannerLandingPage = "https://b.test/offer";
    EXPECT_EQ(frmSupplierSearch::BannerAddress(advert), CString("https://b.test/offer"));

    AddAdvert(1, "Good & Co", "Britain", "All", "Florist", "Email Website");
    // This UPDATE has no WHERE, so it runs before advert 2 exists and only touches advert 1.
    Accounts("UPDATE FernleafAds SET WebsiteLanding='www.good.test/a?b=1&c=2'");
    AddAdvert(2, "Bad", "Britain", "All", "Florist", "Email Website");
    Accounts("UPDATE FernleafAds SET WebsiteLanding='file:///etc/passwd', Email='x@y.test?bcc=z@w.test' "
             "WHERE AccountNumber=2");
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    m_Screen.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    for (int i = 0; i < 2; ++i) {
        const CSupplierResult& card = m_Screen.m_Results[static_cast<size_t>(i)];
        const int top = card.m_CardTop - m_Screen.m_ScrollOffset;
        for (int lineY : {card.m_WebsiteLineY, card.m_EmailLineY}) {
            // The website line is clicked at x 90 and the email line at x 112, 5 pixels into the
            // line. Subtracting the scroll offset turns card coordinates into window coordinates.
            const CPoint at(card.m_WebsiteLineY == lineY ? 90 : 112, top + lineY + 5);
            m_Driver.MouseMove(at);
            m_Driver.Click(at);
        }
    }
    EXPECT_EQ(m_Opened, (std::vector<std::string>{
                            "http://www.good.test/a?b=1&c=2&RefID=Orvanta",
                            "mailto:shop@x.test?subject=Enquiry%20From%20Orvanta%20User%20%5BPlease%20don%27t%20"
                            "delete%20this%20subject%5D"}));
    EXPECT_EQ(m_Notices.size(), 2u) << "the file link and the mail address with a query are refused";

    // No mail program: the address to write to, in a notice.
    shell::SetOpenHook([](const CString&) { return false; });
    // With the hook reporting that nothing opened, the email click gives one notice that carries
    // the address.
    m_Notices.clear();
    const CSupplierResult& good = m_Screen.m_Results[0];
    const CPoint email(112, good.m_CardTop - m_Screen.m_ScrollOffset + good.m_EmailLineY + 5);
    m_Driver.MouseMove(email);
    m_Driver.Click(email);
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"No e-mail program could be started. To write to this address, "
                                                   "copy it into your e-mail program:\r\n\r\nshop@x.test"}));
}

TEST_F(SupplierDirectoryTest, TheHotSpotsStartAtY120AndTheAddLinkKeepsTheSupplier)
{
    AddAdvert(1, "O'Brien & Sons", "Britain", "All", "Florist", "Email");
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    m_Screen.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    m_Screen.m_ScrollOffset = 12; // the card's add link now lies at y 122 - 12 + 4 = 122 ... 138 less 12
    // Hit testing ignores everything above y 120, so y 119 hits nothing while y 122 already hits
    // the add link.
    m_Screen.HitTestCards(CPoint(400, 119));
    EXPECT_EQ(m_Screen.m_HitKind, 0);
    m_Screen.HitTestCards(CPoint(400, 122));
    EXPECT_EQ(m_Screen.m_HitKind, static_cast<int>(frmSupplierSearch::HIT_ADD_TO_BOOK));
    m_Screen.m_ScrollOffset = 0;

    // The new address book row keeps the apostrophe and "&" as they are and copies service,
    // country and email. The directory then asks for the address book screen, with the new row's
    // ID as sub-key.
    ASSERT_TRUE(m_Screen.AddToAddressBook(0));
    const std::vector<std::string> rows =
        Rows("SELECT * FROM ServicesAddresses WHERE Name LIKE 'O''Brien%'", {"ID", "Name", "ServiceType", "Country",
                                                                            "Email"});
    ASSERT_EQ(rows.size(), 1u);
    // Rows gives "ID|Name|…" strings; splitting at the first "|" separates the new ID from the
    // copied fields.
    EXPECT_EQ(rows[0].substr(rows[0].find('|')), "|O'Brien & Sons|Florist|Britain|shop@x.test");
    EXPECT_EQ(g_RequestedScreen, CString("SERVICEADDRESSBOOK"));
    EXPECT_EQ(g_RequestedSubKey.ToUtf8(), rows[0].substr(0, rows[0].find('|')));

    // When the write is refused, AddToAddressBook returns false, requests no screen and gives one
    // notice.
    RefuseWritesTo("ServicesAddresses");
    g_RequestedScreen.Empty();
    EXPECT_FALSE(m_Screen.AddToAddressBook(0));
    EXPECT_TRUE(g_RequestedScreen.IsEmpty()) << "the directory stays";
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(SupplierDirectoryTest, BannersAreFetchedOncePerNameAndAFailureKeepsThePlaceholder)
{
    CFakeSite site;
    CFakeReply picture;
    // The site serves a full 600-wide picture, a copy cut off after 20 bytes, and an HTML page
    // under a .bmp name. missing.bmp is not served at all.
    picture.m_Body = TinyBmp(600);
    picture.m_ContentType = "image/bmp";
    site.Serve("/Orvanta/Uploads/AC17ADNAMErose bud.bmp", picture);
    CFakeReply cut = picture;
    cut.m_CutAfter = 20;
    site.Serve("/Orvanta/Uploads/AC19ADNAMEcut.bmp", cut);
    site.Serve("/Orvanta/Uploads/AC21ADNAMEtext.bmp", "<html>no picture</html>");
    AddAdvert(17, "Rose", "Britain", "All", "Florist", "Banner", "Y", "rose bud.bmp");
    AddAdvert(17, "Rose again", "Britain", "All", "Florist", "Banner", "Y", "rose bud.bmp");
    AddAdvert(18, "Gone", "Britain", "All", "Florist", "Banner", "Y", "missing.bmp");
    AddAdvert(19, "Cut", "Britain", "All", "Florist", "Banner", "Y", "cut.bmp");
    AddAdvert(20, "Sneaky", "Britain", "All", "Florist", "Banner", "Y", "../evil.bmp");
    AddAdvert(21, "Not a picture", "Britain", "All", "Florist", "Banner", "Y", "text.bmp");
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    CBannerDownloads::WaitForAll();
    std::vector<std::string> requests = site.Targets();
    // The downloads run in the background and finish in any order, so the requests are sorted
    // before comparing.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{"/Orvanta/Uploads/AC17ADNAMErose%20bud.bmp",
                                                  "/Orvanta/Uploads/AC18ADNAMEmissing.bmp",
                                                  "/Orvanta/Uploads/AC19ADNAMEcut.bmp",
                                                  "/Orvanta/Uploads/AC21ADNAMEtext.bmp"}))
        << "one request per name; the name with a blank percent-encoded; the unsafe name never asked for";
    // The banner poll timer is fired until no banner is still pending.
    ASSERT_TRUE(CWndDriver::RunUntil([&] {
        m_Driver.FireTimer(IDT_BANNERPOLL);
        return std::none_of(m_Screen.m_Banners.begin(), m_Screen.m_Banners.end(),
                            [](const CSupplierBanner& banner) { return banner.m_Pending; });
    }));
    auto loaded = [&](int index) { return m_Screen.BannerOf(index) && m_Screen.BannerOf(index)->m_Loaded; };
    EXPECT_TRUE(loaded(0) && loaded(1));
    // Both rose adverts share one banner object. Indices 2 to 5 (missing, cut, the name refused
    // unasked, and HTML) stay unloaded.
    EXPECT_EQ(m_Screen.BannerOf(0), m_Screen.BannerOf(1)) << "one picture for both";
    EXPECT_EQ(m_Screen.BannerOf(0)->m_Width, 600);
    for (int i = 2; i < 6; ++i)
        EXPECT_FALSE(loaded(i)) << i;
    const std::string folder = BannerFolder().ToUtf8();
    for (const char* name : {"AC18ADNAMEmissing.bmp", "AC19ADNAMEcut.bmp", "AC21ADNAMEtext.bmp"}) {
        // A failed download leaves neither the file nor its ".part" file in the banner folder.
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name + ".part")) << name;
    }

    m_Screen.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    // Painting cuts the 600-wide banner to 468 and centres it on x 270, so its left edge is 270 -
    // 234 = 36.
    EXPECT_EQ(m_Screen.BannerOf(0)->m_Width, 468) << "a wider banner is cut";
    EXPECT_EQ(m_Screen.m_Results[0].m_BannerRect.left, 270 - 234);
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(m_Driver.Grab().SavePng(std::string(ORVANTA_ARTIFACTS) + "/supplier-directory.png"));

    // The next search takes the file that is here and asks again for the rest.
    m_Screen.OnSearch();
    CBannerDownloads::WaitForAll();
    // 7 = the 4 first requests plus 3 repeats for the names that failed. The rose bud file is
    // already here and is not asked for again.
    EXPECT_EQ(site.Targets().size(), 7u);
    EXPECT_TRUE(loaded(0));
}

TEST_F(SupplierDirectoryTest, TypingScrollsToTheFirstNameAtOrAfterItAndUpToGoesToTheMenu)
{
    for (int i = 0; i < 40; ++i)
        AddAdvert(i + 1, CString::Formatted("%c%02i Flowers", 'A' + i / 10, i).ToUtf8().c_str(), "Britain", "All");
    Open("FLIGHTS");
    // FLIGHTS fixes the up-to keys; the service type is then replaced so the florist adverts fill
    // the list.
    m_Screen.m_ServiceType = "Florist"; // the florists' adverts, on a honeymoon screen
    Choose("Britain");
    m_Screen.OnSearch();
    ASSERT_EQ(m_Screen.ResultCount(), 40);
    m_Driver.PressKey('C', "c");
    const CSupplierResult& first = m_Screen.m_Results[20]; // "C20 Flowers"
    // Typing "c" scrolls the first matching card upward until its bottom meets the list bottom.
    // The list starts at 130 and is 402 high.
    EXPECT_EQ(m_Screen.m_ScrollOffset, first.m_CardBottom - 130 - 402 + 1) << "a card below comes up to the bottom";
    m_Driver.PressKey(VK_RETURN);
    EXPECT_EQ(m_Screen.m_TypedPrefix.Text(), CString("c")) << "Enter adds nothing";
    // The type-ahead timer clears the typed prefix, so the next key starts a new search.
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    EXPECT_TRUE(m_Screen.m_TypedPrefix.Text().IsEmpty());
    m_Screen.m_ScrollOffset = 1200;
    m_Driver.PressKey('B', "b");
    // Starting below the B cards, typing "b" scrolls up so that card 10's top lands 131 below the
    // offset.
    EXPECT_EQ(m_Screen.m_ScrollOffset, m_Screen.m_Results[10].m_CardTop - 131)
        << "a card above ends one pixel below the list top";

    ASSERT_TRUE(m_Driver.ClickElement("UpTo"));
    // UpTo asks for VENUESMENU with HONEYMOONMENU as sub-key.
    EXPECT_EQ(g_RequestedScreen, CString("VENUESMENU"));
    EXPECT_EQ(g_RequestedSubKey, CString("HONEYMOONMENU"));
}

TEST_F(SupplierDirectoryTest, TheSwitcherHandsTheCategoryToTheScreen)
{
    // Both tables are reset before and after, so registrations from other tests neither affect
    // this one nor remain.
    CScreenTable::ResetForTests();
    CPopupTable::ResetForTests();
    RegisterSupplierScreens();
    const CScreenKey* key = CScreenTable::Find("ADVERTISERS");
    ASSERT_NE(key, nullptr);
    std::unique_ptr<frmBase> screen(key->m_Create(nullptr));
    CString title;
    // The ADVERTISERS entry's prepare step copies the sub-key into m_MenuGroup. Registering the
    // supplier screens also registers the find-supplier popup.
    key->m_Prepare(*screen, "WEDDINGCAKE", title);
    EXPECT_EQ(static_cast<frmSupplierSearch&>(*screen).m_MenuGroup, CString("WEDDINGCAKE"));
    EXPECT_TRUE(CPopupTable::IsRegistered(POPUP_FINDSUPPLIER));
    CScreenTable::ResetForTests();
    CPopupTable::ResetForTests();
}

TEST_F(SupplierDirectoryTest, CardsBelowTheViewAreMeasuredLaterAndEndWhereAFullLayoutPutsThem)
{
    for (int i = 0; i < 300; ++i)
        AddAdvert(i + 1, CString::Formatted("Firm %03i", i).ToUtf8().c_str(), "Britain", "All", "Florist", "Text");
    for (int i = 0; i < 300; ++i)
        Accounts("UPDATE FernleafAds SET DescriptionBox=? WHERE AccountNumber=?",
                 {CString(std::string(static_cast<size_t>(1 + (i * 37) % 300), 'w').c_str()) + " and then some more words",
                  i + 1});
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    m_Screen.UpdateWindow();
    ASSERT_EQ(m_Screen.ResultCount(), 300);
    // After the first paint, cards far below the view are still unmeasured. RunUntil waits until
    // the background measuring reaches the last card.
    EXPECT_FALSE(m_Screen.m_Results.back().m_CardRead) << "the last card is not read at once";
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return m_Screen.m_Results.back().m_CardRead; }));
    CWndDriver::ProcessEvents();
    const int total = m_Screen.m_ScrollTotal;
    std::vector<int> tops;
    for (const CSupplierResult& advert : m_Screen.m_Results)
        tops.push_back(advert.m_CardTop);
    for (CSupplierResult& advert : m_Screen.m_Results)
        advert.m_CardRead = false;
    // Marking every card unread and laying out up to the last index rebuilds all positions at
    // once. The tops found piece by piece must match them exactly.
    m_Screen.LayoutCards(m_Screen.ResultCount() - 1);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(m_Screen.m_Results[static_cast<size_t>(i)].m_CardTop, tops[static_cast<size_t>(i)]) << i;
    // The scroll total equals the last card's bottom less 128.
    EXPECT_EQ(total, m_Screen.m_Results.back().m_CardBottom - 128);
}

// A search keeps the row of each advert and reads its texts again when its
// card comes into view: a far card's link is that advert's own, and a card
// whose row has gone since keeps its name.
TEST_F(SupplierDirectoryTest, AFarCardIsReadAgainByItsRowAndKeepsItsNameWhenTheRowIsGone)
{
    for (int i = 0; i < 300; ++i)
        AddAdvert(i + 1, CString::Formatted("Firm %03i", i).ToUtf8().c_str(), "Britain", "All", "Florist", "Website");
    Accounts("UPDATE FernleafAds SET WebsiteLanding='www.firm' || (AccountNumber - 1) || '.test/home'");
    Open();
    Choose("Britain");
    m_Screen.OnSearch();
    m_Screen.UpdateWindow();
    ASSERT_EQ(m_Screen.ResultCount(), 300);
    // The last advert's row is deleted after the search. Reading its card again finds no row, so
    // it has no site link but keeps its name.
    Accounts("DELETE FROM FernleafAds WHERE AccountNumber=300");
    for (int index : {250, 299}) {
        m_Screen.ScrollToResult(index);
        CWndDriver::ProcessEvents();
        const CSupplierResult& card = m_Screen.m_Results[static_cast<size_t>(index)];
        const CPoint link(90, card.m_CardTop - m_Screen.m_ScrollOffset + card.m_WebsiteLineY + 5);
        m_Driver.MouseMove(link);
        m_Driver.Click(link);
    }
    EXPECT_EQ(m_Opened, (std::vector<std::string>{"http://www.firm250.test/home?RefID=Orvanta"}))
        << "the gone advert has no site to open";
    EXPECT_EQ(m_Screen.Advert(299).CompanyDisplayName, CString("Firm 299"));
}

// Offline, the directory has only the shipped countries, without regions or
// counties, and no advert: a search through the button says so in the bar.
TEST_F(SupplierDirectoryTest, AnOfflineSearchThroughTheButtonShowsTheEmptySearchText)
{
    // Canada has ID 2, no regions and no counties, and is preset as the chosen country.
    Accounts("INSERT INTO Countries (ID, Name, Active) VALUES (2, 'Canada', 'Yes')");
    Accounts("UPDATE Settings SET DefaultCountrySelection=2");
    Open();
    const CRect bar(32, 104, 539, 119);
    // The bar's rectangle is checked for white pixels: none before a search, more than 20 once the
    // text is drawn.
    EXPECT_EQ(m_Driver.Grab().CountColour(bar, RGB(255, 255, 255)), 0) << "no bar text before a search";
    for (const char* text : {"No results found", "No results found. Try searching another nearby location."}) {
        // The button is clicked 30 pixels into it at y 83. The two clicks show the alternating
        // empty texts without any notice.
        const CPoint button(m_Screen.m_SearchButtonX + 30, 83);
        m_Driver.MouseMove(button);
        m_Driver.Click(button);
        CWndDriver::ProcessEvents();
        EXPECT_EQ(m_Screen.m_StatusText, CString(text));
        EXPECT_GT(m_Driver.Grab().CountColour(bar, RGB(255, 255, 255)), 20) << text;
        EXPECT_TRUE(m_Notices.empty());
    }
}
