/*
 * Checks that the two databases installed with the program hold what the rest of the code reads
 * and writes. Each test first makes a CTestInstall and then queries g_MainConnection or
 * g_AccountsConnection through two helpers: Rows counts the rows a query returns, and Value gives
 * one column of its last row as text. The tests check four things about the definition files and
 * seed data: every table and field they declare exists with its columns in the same order, the
 * column lists the screens use are accepted, and the seed rows are present with their starting
 * values. Two more checks follow: columns left out of an insert read back as fixed defaults, and
 * running both upgrades changes neither file by a single byte.
 */
#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"
#include "data/UsageCounters.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line endings untranslated, so the byte-for-byte comparison in the upgrade
    // test sees the file exactly as stored.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts every occurrence of marker, overlaps included, because each search resumes one past the
// last hit: "aaa" with marker "aa" gives 2. An empty marker matches at every position from 0 to
// the end, giving text.size() + 1.
int CountOf(const std::string& text, const std::string& marker)
{
    int n = 0;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
        ++n;
    return n;
}

// The value of one field of the only (or last) row a query returns.
std::string Value(CDbConnection& connection, const std::string& sql, const std::string& column)
{
    // Every row is visited and value is overwritten each time, so with several matches the last
    // one wins. With none, the "<no row>" text is returned, and it can never equal an expected
    // value.
    CDbRecordset rs;
    rs.Open(connection, sql);
    std::string value = "<no row>";
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CDbValue& v = rs.GetField(column);
        // Text comes back unchanged, a null field becomes "NULL", and any other type goes through
        // AsInteger as a decimal string. An empty string therefore means empty text, never a null.
        value = v.type == CDbValue::Text ? v.text : v.IsNull() ? "NULL" : std::to_string(v.AsInteger());
    }
    return value;
}

int Rows(CDbConnection& connection, const std::string& sql)
{
    // EXPECT_NO_THROW around this helper only catches failures that Open or GetRecordCount report
    // by throwing.
    CDbRecordset rs;
    rs.Open(connection, sql);
    return rs.GetRecordCount();
}

} // namespace

TEST(ShippedDatabases, HoldEveryTableAndColumnOfTheirDefinitionFiles)
{
    // For each definition file, the test parses it with its tag and checks that each parsed table
    // can be queried. It also checks that the table's column names match the declared fields, in
    // order.
    CTestInstall install;
    // The connection is held by reference so that each file's tables are queried on the database
    // that file describes.
    struct File {
        const char* name;
        const char* tag;
        CDbConnection& connection;
    } files[] = {{kMainDefinitionFile, kMainDatabaseTag, g_MainConnection},
                 {kAccountsDefinitionFile, kAccountsDatabaseTag, g_AccountsConnection}};
    for (const File& f : files) {
        std::string text = ReadFile(install.DatabaseFile(f.name));
        CArray<CTableDef> tables = ParseTableDefinitions(text, f.tag);
        // Every record of the file is read: none is malformed.
        EXPECT_EQ(tables.GetSize(), CountOf(text, "|TABLE|")) << f.name;
        // Summed over all tables and compared with the count of "|FIELD|" markers below, so a
        // field record the parser dropped shows up as a mismatch.
        int fields = 0;
        for (const CTableDef& table : tables) {
            fields += table.m_FieldCount;
            CDbRecordset rs;
            // An ASSERT inside the loop stops the whole test at the first table that cannot be
            // opened, naming that table.
            ASSERT_NO_THROW(rs.Open(f.connection, "SELECT * FROM " + table.m_Name.ToUtf8())) << table.m_Name.ToUtf8();
            // The count must match before the index loop runs, so FieldNames() is never indexed
            // past its end.
            ASSERT_EQ(static_cast<int>(rs.FieldNames().size()), table.m_FieldCount) << table.m_Name.ToUtf8();
            // Names are compared position by position, so a column that exists but sits in another
            // place also fails.
            for (int i = 0; i < table.m_FieldCount; ++i)
                EXPECT_EQ(rs.FieldNames()[static_cast<size_t>(i)], table.m_Fields[i].m_Name.ToUtf8());
        }
        EXPECT_EQ(fields, CountOf(text, "|FIELD|")) << f.name;
    }
}

// The columns the screens read, named here independently of the files.
TEST(ShippedDatabases, AnswerTheColumnsTheScreensRead)
{
    CTestInstall install;
    // Each query names its columns explicitly, so a missing column makes the query fail even when
    // the table itself exists.
    const char* const plan[] = {
        "SELECT Type, Name, Value1, Value2, Value3 FROM Settings",
        "SELECT FormName, HelpName, ShowHelp FROM Help",
        "SELECT CrashForm, NumCrashes, LastDescription, History1, History2 FROM CrashLog",
        "SELECT ID, MinutesUsed FROM Hits",
        "SELECT ID, FamilyName, Address1, Address2, Address3, County, Postcode, Phone, MyNotes, Bride, Groom "
        "FROM Families",
        "SELECT ID, FamilyID, Title, FirstName, MiddleNames, LastName, Address1, Address2, Address3, County, Postcode, "
        "Phone, Email, Child, Vegetarian, SpecialDietaryRequirements, InvitationStatus, Service, Reception, "
        "EveningReception, SeatingRequired, Bride, Groom, WeddingParty, TableNumber, SeatingPosition, MyNotes, "
        "BirthdayDay, BirthdayMonth FROM Guests",
        "SELECT ID, Title, MyIndex, MyNotes FROM DietaryCategories",
        "SELECT ID, CategoryID, GuestID, GuestName, MyIndex, MyNotes FROM DietGuests",
        "SELECT ID, WeddingPartyGuestCategoryTitle, MyIndex, MyNotes FROM WeddingPartyBrideGuestsCategories",
        "SELECT ID, WeddingPartyGuestCategoryTitle, MyIndex, MyNotes FROM WeddingPartyGroomGuestsCategories",
        "SELECT ID, CategoryID, GuestID, WeddingPartyGuestTitle, MyIndex, MyNotes FROM WeddingPartyBrideGuests",
        "SELECT ID, CategoryID, GuestID, WeddingPartyGuestTitle, MyIndex, MyNotes FROM WeddingPartyGroomGuests",
        "SELECT ID, ItemName, Description, DateDueYear, DateDueMonth, DateDueDay, CompletedStatus, Reminder1, "
        "Reminder2, Reminder3, Reminder1Reminded, Reminder2Reminded, Reminder3Reminded, IsBirthday, MyNotes "
        "FROM CheckListItems",
        "SELECT Name, OrderOf FROM CostCategories",
        "SELECT ID, Name, PerHead, Budget, ActualCost, AmountPaid, CategoryID, PayerID, PayerName, MyNotes FROM Costs",
        "SELECT ID, CostID, MyNotes FROM SubCosts",
        "SELECT ID, Name, Type, Quantity, Price, TableMultiplier, Total, ChosenGuests, MainMealOption, "
        "DietaryRequirements, MyNotes, MyIndex FROM CateringItems",
        "SELECT ID, TableName, X, Y, Width, Height FROM SeatingPlanTables",
        "SELECT SeatTableID, TableQuadrant, SeatNumber, GuestID, GuestName FROM SeatingPlanSeats",
        "SELECT ID, Title, MyIndex, MyNotes FROM ServiceMusicSongCategories",
        "SELECT ID, Title, MyIndex, MyNotes FROM ReceptionMusicSongCategories",
        "SELECT ID, SongTitle, CategoryID, MyIndex, MyNotes, AttachedFile FROM ServiceMusicSongs",
        "SELECT ID, SongTitle, CategoryID, MyIndex, MyNotes, AttachedFile FROM ReceptionMusicSongs",
        "SELECT WeddingPlanID, OrderOfServiceText FROM OrderOfService",
        "SELECT ID, WhoseVow, VowIndex, Vow FROM Vows",
        "SELECT ID, TimeDueHour, TimeDueMinute, MyNotes FROM ReceptionItineraryItems",
        "SELECT ID, Description, ReceptionItineraryItemID, MyNotes FROM ReceptionItineraryDescriptions",
        "SELECT ID, DayDue, TimeHour, TimeMinute, Description, MyNotes FROM HoneymoonItineraryItems",
        "SELECT ID, Name, ServiceType, Address1, Address2, Address3, State, Zip, Country, Phone, Email, Website, "
        "MyNotes, MyIndex FROM ServicesAddresses",
        "SELECT ID, CatName, MyIndex FROM DocumentCategories",
        "SELECT ID, CatID, DocName, DocPath, DocDesc, MyIndex FROM Documents",
        "SELECT ID, Category, Title, Description, Website, LandingPage, ReadYet, Favourites, StarRated, Views, "
        "DateAddedDay, DateAddedMonth, DateAddedYear FROM AllSeeingEyeEntries",
        "SELECT ID, Category, ArticleName, Description, Weblink, ReadYet, Favourites, StarRated, Views, DateAddedDay, "
        "DateAddedMonth, DateAddedYear, Author, ArticleText, AuthorEmail, ShowEmail, AuthorBio FROM Articles",
    };
    const char* const accounts[] = {
        "SELECT GeographyLastUpdatedYear, GeographyLastUpdatedMonth, GeographyLastUpdatedDay, LastUpdatedYear, "
        "LastUpdatedMonth, LastUpdatedDay, DefaultCountrySelection, DefaultInnerCountrySelection, "
        "DefaultCountyStateSelection, Version FROM Settings",
        "SELECT ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, "
        "LastUpdatedDay FROM Countries",
        "SELECT ID, CountryID, Name, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay FROM InnerCountries",
        "SELECT ID, CountryID, InnerCountryID, Name, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay "
        "FROM CountyStates",
        "SELECT AccountNumber, AdNumber, CompanyDisplayName, AdName, ServiceType, Email, WebsiteDisplay, "
        "WebsiteLanding, BannerLandingPage, DescriptionBox, BannerName, ChosenAdvertising, AdAppearsInCountry, "
        "AdAppearsInInnerCountry, AdAppearsInRegions, Address1, Address2, Address3, City, CountyState, Postcode, "
        "Telephone, LocalArea1, LocalArea8, Keyword1, Keyword8, ShowCompanyAddress, ShowCity, ShowZip, "
        "ShowTelephone, AdUpdatedYear, AdUpdatedMonth, AdUpdatedDay, Active FROM FernleafAds",
        "SELECT LinkID, AccountNumber, FeatureForm, BannerName, Active, WebLink, Country, MyPosition, Email "
        "FROM FeatureFormAds",
        "SELECT ID, AccountNumber, CompanyName, Address1, Address2, Address3, City, State, Zip, Phone, "
        "AccountUpdatedYear, AccountUpdatedMonth, AccountUpdatedDay FROM FernleafAccounts",
    };
    // Each failing query is reported with its own SQL text, and the loop goes on to check the
    // rest.
    for (const char* sql : plan)
        EXPECT_NO_THROW(Rows(g_MainConnection, sql)) << sql;
    for (const char* sql : accounts)
        EXPECT_NO_THROW(Rows(g_AccountsConnection, sql)) << sql;
    // Each usage counter named by UsageCounterNames must read "0" in the Hits row with ID 1. If
    // that row is absent, Value returns "<no row>" and every counter fails.
    for (const char* counter : UsageCounterNames())
        EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM Hits WHERE ID=1", counter), "0") << counter;
}

TEST(ShippedDatabases, StartWithTheRowsTheScreensUpdate)
{
    CTestInstall install;
    struct Setting {
        const char* name;
        const char* value1;
    } settings[] = {
        {"TitleScreenEntered", "9999"}, {"Feedback", "9999"},        {"WeddingPlanStartDate", "9999"},
        {"Country", "9999"},            {"Currency", "9999"},        {"WeddingDate", "9999"},
        {"ProvisionalWeddingDate", "9999"}, {"ServiceLocation", "9999"}, {"ServiceConductedBy", "9999"},
        {"HoneymoonStartDate", "9999"}, {"HoneymoonDuration", "9999"}, {"HoneymoonLocation", "9999"},
        {"CheckListEntered", "9999"},   {"OverallBudget", "0"},      {"BudgetScreenEntered", "9999"},
        {"VowsSelected", "Hers"},       {"VowsBeenInBefore", "9999"}, {"Reminders", "Yes"},
        {"Birthdays", "Yes"},           {"Bride", "9999"},           {"Groom", "9999"},
    };
    // Rows is checked before Value because Value keeps the last match. A duplicated setting could
    // otherwise pass on its value alone.
    for (const Setting& s : settings) {
        std::string where = std::string("SELECT * FROM Settings WHERE Name='") + s.name + "'";
        EXPECT_EQ(Rows(g_MainConnection, where), 1) << s.name;
        EXPECT_EQ(Value(g_MainConnection, where, "Value1"), s.value1) << s.name;
    }
    // Rows that the screens address by type as well.
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Settings WHERE Type='COSTS' AND Name='ViewMode'"), 1);
    // These match on both Type and Name, so a setting stored under another type fails here even
    // though the name-only loop above passed.
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Settings WHERE Type='WEDDING' AND Name='Country'"), 1);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Settings WHERE Type='TITLE' AND Name='TitleScreenEntered'"), 1);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Settings WHERE Name='Reminders' AND Type='GENERAL'"), 1);
    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM Settings WHERE Name='WeddingDate'", "Value3"), "9999");

    // One tutorial stage row per form; the guest list's stage is read last.
    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM Help Where FormName='GuestList'", "ShowHelp"), "0");
    // The table is written as HELP here and as Help elsewhere, so this check also depends on table
    // names resolving regardless of case.
    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM HELP WHERE HelpName='SummaryHelp'", "ShowHelp"), "1");
    // Each listed form must have exactly one HelpStage row: zero or two both fail.
    for (const char* form : {"DietaryRequirements", "WeddingParty", "CheckList", "Budget", "Catering",
                             "AddCateringItem", "SeatingPlan", "AddTable", "ServiceMusic", "ReceptionMusic",
                             "ServiceMusicAddSong", "ReceptionMusicAddSong", "OrderOfService", "Vows",
                             "ReceptionItinerary", "HoneymoonItinerary", "Advertising", "ExternalDocs", "AddressBook",
                             "Article"})
        EXPECT_EQ(Rows(g_MainConnection, std::string("SELECT * FROM Help WHERE FormName='") + form +
                                             "' AND HelpName='HelpStage'"),
                  1)
            << form;

    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM CrashLog WHERE CrashForm='Splash'", "NumCrashes"), "0");
    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM WeddingPartyBrideGuestsCategories WHERE ID=1",
                    "WeddingPartyGuestCategoryTitle"),
              "The Bride");
    EXPECT_EQ(Value(g_MainConnection, "SELECT * FROM WeddingPartyGroomGuestsCategories WHERE ID=1",
                    "WeddingPartyGuestCategoryTitle"),
              "The Groom");
    // The exact counts, 8 and 6, also catch an extra seed row, not just a missing one.
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM WeddingPartyBrideGuestsCategories"), 8);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM WeddingPartyGroomGuestsCategories"), 6);
    // If no family named Sample exists, family holds "<no row>". The query built on the next line
    // is then not a valid number comparison and cannot find the two guests.
    std::string family = Value(g_MainConnection, "SELECT * FROM Families WHERE FamilyName='Sample'", "ID");
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Guests WHERE FamilyID=" + family + " AND LastName='Sample'"), 2);
    // Only a lower bound: more dietary categories are allowed.
    EXPECT_GE(Rows(g_MainConnection, "SELECT * FROM DietaryCategories"), 3);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM ServiceMusicSongCategories WHERE Title='Bride arrives'"), 1);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM ReceptionMusicSongCategories WHERE Title='Disco Songs'"), 1);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM ServicesAddresses"), 1);
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Vows"), 0); // made on the first visit

    EXPECT_EQ(Rows(g_AccountsConnection, "SELECT * FROM Settings"), 1);
    // Only the countries marked 'Yes' in Active are counted. Inactive rows can exist without
    // affecting this check.
    EXPECT_EQ(Rows(g_AccountsConnection, "SELECT * FROM Countries WHERE Active='Yes'"), 5);
    EXPECT_EQ(Value(g_AccountsConnection, "SELECT * FROM Countries WHERE ID=5", "Name"), "United Kingdom");
}

TEST(ShippedDatabases, OmittedValuesReadAsTheDefaultsTheCodeReliesOn)
{
    CTestInstall install;
    // Only FirstName is given. The returned ID is used to read this one row back.
    std::int64_t guest = FixtureExecuteInsert(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES ('Ann')");
    std::string row = "SELECT * FROM Guests WHERE ID=" + std::to_string(guest);
    // Value maps a null to "NULL", so these expected values prove that the columns hold real
    // defaults: 0, empty text and 0.
    EXPECT_EQ(Value(g_MainConnection, row, "FamilyID"), "0");
    EXPECT_EQ(Value(g_MainConnection, row, "Email"), "");
    EXPECT_EQ(Value(g_MainConnection, row, "TableNumber"), "0");

    // The due date and names are supplied, but every reminder and status column is left to its
    // default.
    std::int64_t item = FixtureExecuteInsert(g_MainConnection, 
        "INSERT INTO CheckListItems(ItemName, Description, DateDueDay, DateDueMonth, DateDueYear) VALUES ('a', '', 1, "
        "2, 2030)");
    row = "SELECT * FROM CheckListItems WHERE ID=" + std::to_string(item);
    // Each flag must default to the text "No", not to a null or an empty string.
    for (const char* flag : {"Reminder1Reminded", "Reminder2Reminded", "Reminder3Reminded", "IsBirthday"})
        EXPECT_EQ(Value(g_MainConnection, row, flag), "No") << flag;
    EXPECT_EQ(Value(g_MainConnection, row, "CompletedStatus"), "0");
    EXPECT_EQ(Value(g_MainConnection, row, "Reminder2"), "9999");

    // A generated cost has no actual cost yet, which the summary must not count.
    FixtureExecute(g_MainConnection, "INSERT INTO Costs (Name, Budget, CategoryID) VALUES ('Rings', '100', 'Rings')");
    // The new cost leaves ActualCost out. The check expects no row whose ActualCost differs from
    // '0'.
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Costs WHERE ActualCost <> '0'"), 0);
    // Text keys compare ignoring case, as the budget's categories rely on.
    EXPECT_EQ(Rows(g_MainConnection, "SELECT * FROM Costs WHERE CategoryID='RINGS'"), 1);
}

// A first start that installed both databases skips their upgrade: the
// upgrade must find nothing to change in them.
TEST(ShippedDatabases, AreAlreadyWhatTheUpgradeMakesThem)
{
    CTestInstall install;
    const std::string plan = install.DatabaseFile("Corvelle.mdb");
    const std::string accounts = install.DatabaseFile("Accounts.mdb");
    // Both files are read before either upgrade runs, so the comparison covers every change either
    // upgrade could make.
    const std::string planBefore = ReadFile(plan);
    const std::string accountsBefore = ReadFile(accounts);
    // ASSERT stops here if an upgrade reports failure, so a failed run is never compared byte for
    // byte.
    ASSERT_TRUE(UpgradeMainDatabase());
    ASSERT_TRUE(UpgradeAccountsDatabase());
    // EXPECT_TRUE on == keeps gtest from printing the whole binary contents when they differ.
    EXPECT_TRUE(ReadFile(plan) == planBefore);
    EXPECT_TRUE(ReadFile(accounts) == accountsBefore);
}
