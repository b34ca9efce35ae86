// The guest list as a user reaches it from the title screen's guest-list
// disc: browsing the Sample family, and adding a family and a guest with a
// birthday that outlive the planner. Pictures are kept.

#include "CDesktop.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"
#include "platform/shell/CNamedLock.h"
#include "shell/CCompanionStarter.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

class GuestListEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Companion.Acquire()); // a companion that "runs", so none starts
        m_Display = StartXServer(m_Server);
        ASSERT_FALSE(m_Display.empty()) << "Xvfb did not start";
        m_Desktop = std::make_unique<CDesktop>(m_Display);
        std::string title = StartToTitleScreen(*m_Desktop, m_Display, m_Planner);
        ASSERT_FALSE(title.empty()) << "the title screen did not show";
        m_Desktop->Click(title, 178, 305); // the guest-list disc
        m_List = m_Desktop->WaitForWindow("Orvanta: Guest List");
        ASSERT_FALSE(m_List.empty()) << "the guest list did not show";
        std::string offer = m_Desktop->WaitForWindow("Tutorial");
        ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
        m_Desktop->Click(offer, 78 + 26, 128 + 11); // "Later"
        Pause();
    }
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }
    void Save(const char* name)
    {
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
        std::string picture = std::string(ORVANTA_ARTIFACTS) + "/" + name;
        EXPECT_TRUE(m_Desktop->SaveScreen(picture)) << picture;
    }
    void Close()
    {
        m_Desktop->Click(m_List, 780 - 16, 13);
        EXPECT_EQ(m_Planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
    }
    // A tool button of the guest list (drawn 42 pixels right of its place).
    void Tool(int x, int width) { m_Desktop->Click(m_List, x + 42 + width / 2, 13); }

    CTempFolder m_Home;
    CNamedLock m_Companion{kCompanionName};
    CChildProcess m_Server;
    std::string m_Display;
    std::unique_ptr<CDesktop> m_Desktop;
    CChildProcess m_Planner;
    std::string m_List;
};

} // namespace

TEST_F(GuestListEndToEnd, TheSampleFamilyExpandsAndAGuestIsSelected)
{
    m_Desktop->Click(m_List, 31, 84 + 11);           // the Sample family's expand box
    m_Desktop->Click(m_List, 200, 84 + 26 + 19 + 8); // Mrs Sample
    Pause();
    Save("e2e-guest-list.png");
    Close();
}

TEST_F(GuestListEndToEnd, AFamilyAndAGuestWithABirthdayAreAddedAndKept)
{
    Tool(94, 28); // "Add a family"
    std::string family = m_Desktop->WaitForWindow("Add Family");
    ASSERT_FALSE(family.empty());
    m_Desktop->Click(family, 157 + 100, 84 + 9);
    m_Desktop->Type(family, "O'Brien");
    m_Desktop->Click(family, 157 + 100, 106 + 9);
    m_Desktop->Type(family, "1 Harbour Row");
    m_Desktop->Click(family, 258 + 33, 260 + 11); // Accept
    Pause();

    Tool(124, 23); // "Add a guest", for the new family, now selected
    std::string member = m_Desktop->WaitForWindow("Add Family Member");
    ASSERT_FALSE(member.empty());
    m_Desktop->Click(member, 153 + 50, 104 + 9);
    m_Desktop->Type(member, "Zoë");
    m_Desktop->Click(member, 219 + 15, 445 + 9);
    m_Desktop->Type(member, "3");
    m_Desktop->Click(member, 283 + 20, 445 + 9);
    m_Desktop->Type(member, "May");
    m_Desktop->Click(member, 238 + 33, 477 + 11); // Accept
    Pause();
    Save("e2e-guest-list-added.png");
    Close();

    CDbConnection plan;
    plan.Open(m_Home.Path() + "/data/Orvanta/Database/Corvelle.mdb");
    CDbRecordset rows;
    rows.Open(plan, "SELECT Guests.FirstName, Guests.LastName, Families.FamilyName, Families.Address1 FROM Guests "
                    "JOIN Families ON Families.ID = Guests.FamilyID WHERE Guests.FirstName = 'Zoë'");
    ASSERT_EQ(rows.GetRecordCount(), 1);
    EXPECT_EQ(rows.GetField("LastName").text, "O'Brien");
    EXPECT_EQ(rows.GetField("FamilyName").text, "O'Brien");
    EXPECT_EQ(rows.GetField("Address1").text, "1 Harbour Row");
    CDbRecordset item;
    item.Open(plan, "SELECT DateDueDay, DateDueMonth FROM CheckListItems WHERE ItemName = 'Birthday of Zoë O''Brien'");
    ASSERT_EQ(item.GetRecordCount(), 1);
    EXPECT_EQ(item.GetField("DateDueMonth").integer, 5);
}
