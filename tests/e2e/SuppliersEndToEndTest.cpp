// The supplier directory and the address book as a user meets them, in the
// real planner: from the title screen's "find a supplier" through the
// chooser to the florists, a search over an advert written into the
// install (its banner served by the local site), "Add to your address
// book", a note on the new entry, and the external documents tab with a
// category added. Each screen's picture is kept; the plan is checked
// afterwards.

#include "tests/support/CDesktop.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A 60 x 20 BMP in one colour: the banner the site serves.
std::string BannerBmp()
{
    const int width = 60, height = 20, rowBytes = width * 3;
    const int size = 54 + rowBytes * height;
    std::string bmp(static_cast<size_t>(size), '\0');
    auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, rowBytes * height, 4);
    for (int i = 54; i < size; i += 3) {
        bmp[static_cast<size_t>(i)] = static_cast<char>(200);     // blue
        bmp[static_cast<size_t>(i + 1)] = static_cast<char>(120); // green
        bmp[static_cast<size_t>(i + 2)] = static_cast<char>(60);  // red
    }
    return bmp;
}

void KeepPicture(const CDesktop& desktop, const char* name)
{
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    const std::string picture = std::string(ORVANTA_ARTIFACTS) + "/" + name;
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
}

std::string One(const char* sql, const char* column)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, sql);
    return rows->IsOpen() && !rows->IsEOF() ? ReadFieldString(*rows, column).ToUtf8() : std::string("(none)");
}

} // namespace

TEST(SuppliersEndToEnd, FindAFloristKeepItWithANoteAndAddADocumentCategory)
{
    CTestInstall install;
    CFakeSite site;
    CFakeReply banner;
    banner.m_Body = BannerBmp();
    banner.m_ContentType = "image/bmp";
    site.Serve("/Orvanta/Uploads/AC77ADNAMEroses.bmp", banner);
    for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                            "UPDATE Settings SET Value1='Canada' WHERE Name='Country'",
                            "UPDATE Help SET ShowHelp='3' WHERE FormName IN ('AddressBook', 'ExternalDocs', "
                            "'Advertising')"})
        ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
    for (const char* sql :
         {"INSERT INTO Countries (ID, Name, Active) VALUES (910, 'Britain', 'Yes')",
          "INSERT INTO InnerCountries (ID, CountryID, Name, Active) VALUES (911, 910, 'England', 'Yes')",
          "INSERT INTO CountyStates (ID, CountryID, InnerCountryID, Name, Active) VALUES (912, 910, 911, 'Kent', 'Yes')",
          "UPDATE Settings SET DefaultCountrySelection=910, DefaultInnerCountrySelection=911, "
          "DefaultCountyStateSelection=912",
          "INSERT INTO FernleafAds (AccountNumber, AdNumber, CompanyDisplayName, ServiceType, AdAppearsInCountry, "
          "AdAppearsInRegions, ChosenAdvertising, Active, BannerName, Email, WebsiteLanding, WebsiteDisplay, "
          "Address1, City, ShowCompanyAddress, ShowTelephone, Telephone, DescriptionBox) VALUES (77, 1, "
          "'Petals & Co', 'Florist', 'Britain', '|Kent|', 'Email Website Text Banner', 'Y', 'roses.bmp', "
          "'shop@petals.test', 'www.petals.test', 'www.petals.test', '1 Garden Row', 'Maidstone', 'Y', 'Y', "
          "'01622 000000', 'Bouquets for the whole party.<BR>Free delivery in Kent.')"})
        ASSERT_TRUE(FixtureSql(g_AccountsConnection, sql)) << sql;
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();

    CDesktopSession session;
    const std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    const std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    desktop.ClosePopupsOver(title);

    // "Find a supplier": the chooser, the florists typed, Go.
    desktop.Click(title, 648, 318);
    const std::string chooser = desktop.WaitForWindow("Find A Supplier");
    ASSERT_FALSE(chooser.empty()) << "the chooser did not show";
    desktop.Click(chooser, 120, 105);
    desktop.Type("Florist");
    desktop.Click(chooser, 332, 133);
    const std::string directory = desktop.WaitForWindow("Orvanta");
    ASSERT_FALSE(directory.empty()) << "the supplier directory did not show";
    desktop.ClosePopupsOver(directory);

    // The place of the last search is preset (Britain, England, Kent): search.
    desktop.Click(directory, 500, 83);
    // The advert shows with the banner the site served (60 x 20 in one colour).
    EXPECT_TRUE(desktop.WaitForPixels(directory, [](const CWndImage& image) {
        return image.CountColour(CRect(0, 0, image.Width(), image.Height()), RGB(60, 120, 200)) >= 60 * 20;
    })) << "the florist's banner did not show";
    KeepPicture(desktop, "e2e-supplier-directory.png");

    desktop.Click(directory, 438, 142); // "Add to your address book"
    const std::string book = desktop.WaitForWindow("Orvanta: Service Address Book");
    ASSERT_FALSE(book.empty()) << "the address book did not show";
    desktop.ClosePopupsOver(book);
    KeepPicture(desktop, "e2e-address-book.png");

    desktop.Click(book, 239, 13); // "Add Note" for the highlighted entry
    const std::string note = desktop.WaitForWindow("Add Note");
    ASSERT_FALSE(note.empty()) << "the note popup did not show";
    desktop.Click(note, 130, 120);
    desktop.Focus(note); // the click leaves the keyboard with the screen behind
    desktop.Type("Call on Tuesday");
    desktop.Click(note, 171, 211);
    ASSERT_TRUE(desktop.WaitForWindowGone(note)) << "the note popup stayed";

    desktop.Click(book, 268, 85); // the "External Documents" tab
    const std::string documents = desktop.WaitForWindow("Orvanta: Associated Documents");
    ASSERT_FALSE(documents.empty()) << "the external documents did not show";
    desktop.ClosePopupsOver(documents);
    desktop.Click(documents, 122, 13); // "Add a category"
    const std::string category = desktop.WaitForWindow("Add Document Category");
    ASSERT_FALSE(category.empty()) << "the category popup did not show";
    desktop.Click(category, 150, 103);
    desktop.Focus(category);
    desktop.Type("Venue contracts");
    desktop.Click(category, 257, 137);
    ASSERT_TRUE(desktop.WaitForWindowGone(category)) << "the category popup stayed";
    KeepPicture(desktop, "e2e-external-documents.png");

    desktop.Click(documents, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
    g_MainConnection.Open(install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(One("SELECT * FROM ServicesAddresses WHERE Name='Petals & Co'", "MyNotes"), "Call on Tuesday");
    EXPECT_EQ(One("SELECT * FROM ServicesAddresses WHERE Name='Petals & Co'", "Country"), "Britain");
    EXPECT_EQ(One("SELECT * FROM DocumentCategories WHERE CatName='Venue contracts'", "MyIndex"), "0");
    bool bannerAsked = false;
    for (const std::string& target : site.Targets())
        bannerAsked |= target == "/Orvanta/Uploads/AC77ADNAMEroses.bmp";
    EXPECT_TRUE(bannerAsked);
}
