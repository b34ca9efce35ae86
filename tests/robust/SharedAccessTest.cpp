// The planner and the companion on one plan at once, each with its own
// connection as the two programs have: a lock held past the busy timeout
// makes the planner's save fail as failed (it shows its notice), never a
// crash or a silent drop; the companion's mark then fails and is dropped;
// no reader ever sees half a change, and no saved change is lost.

#include "CForkedChild.h"
#include "PlanWrites.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbStatement.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const kConsistentRead =
    "SELECT (SELECT count(*) FROM Families WHERE FamilyName LIKE 'Kill %') AS f, "
    "(SELECT count(*) FROM Guests WHERE LastName LIKE 'Kill %') AS g";

class SharedAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Plan = m_Install.DatabaseFile("Corvelle.mdb");
        ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName) VALUES ('Book the band')"));
        ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName) VALUES ('Send invitations')"));
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        g_AccountsConnection.Close();
    }
    void TearDown() override { g_MainConnection.Close(); }

    CTestInstall m_Install;
    std::string m_Plan;
};

} // namespace

TEST_F(SharedAccess, AReadHeldPastTheBusyTimeoutFailsThePlannersSaveAsFailed)
{
    // The companion holds its read until the test lets it go (or, should the
    // save never return, for a long while): the save must give up while the
    // read is still held, however slow the machine.
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    CForkedChild companion;
    std::string plan = m_Plan;
    ASSERT_TRUE(companion.Start([plan, release](int out) {
        close(release[1]);
        CDbConnection connection;
        connection.Open(plan);
        // A read in progress holds the plan's shared lock.
        CDbStatement reading(connection.Handle(), "SELECT ID FROM CheckListItems", {});
        reading.Step();
        WriteLine(out, "holding");
        pollfd letGo{release[0], POLLIN, 0};
        const bool told = poll(&letGo, 1, 60000) == 1;
        WriteLine(out, told ? "let go when told" : "let go at its own time");
        return 0;
    }));
    close(release[0]);
    ASSERT_EQ(companion.ReadLine(), "holding");

    g_MainConnection.Open(m_Plan);
    g_MainConnection.SetBusyTimeout(300);
    EXPECT_FALSE(AddFamilyWithGuests("Kill blocked", 2)) << "a save that could not be written looked saved";
    EXPECT_FALSE(g_MainConnection.InTransaction());
    ASSERT_EQ(write(release[1], "x", 1), 1);
    close(release[1]);
    EXPECT_EQ(companion.ReadLine(), "let go when told") << "the save waited for the read to end";
    EXPECT_EQ(companion.Wait(), 0);

    // Once the companion has let go, the next save is written.
    EXPECT_TRUE(AddFamilyWithGuests("Kill after", 2));
    EXPECT_EQ(CountOf(g_MainConnection, "SELECT count(*) AS n FROM Families WHERE FamilyName='Kill blocked'"), 0);
    EXPECT_EQ(CountOf(g_MainConnection, "SELECT count(*) AS n FROM Guests WHERE LastName='Kill blocked'"), 0);
    EXPECT_EQ(CountOf(g_MainConnection, "SELECT count(*) AS n FROM Families WHERE FamilyName='Kill after'"), 1);
    EXPECT_EQ(IntegrityCheck(g_MainConnection), "ok");
}

TEST_F(SharedAccess, DuringThePlannersChangeTheCompanionSeesNoHalfAndItsMarkIsDropped)
{
    g_MainConnection.Open(m_Plan);
    CDbTransaction change(g_MainConnection);
    std::int64_t family = FixtureInsert(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Kill half')");
    ASSERT_GT(family, 0);

    auto companionLooks = [this] {
        CForkedChild companion;
        std::string plan = m_Plan;
        companion.Start([plan](int out) {
            CDbConnection connection;
            connection.Open(plan);
            connection.SetBusyTimeout(200);
            CDbRecordset seen;
            seen.Open(connection, kConsistentRead);
            WriteLine(out, std::to_string(seen.GetField("f").AsInteger()) + " " +
                               std::to_string(seen.GetField("g").AsInteger()));
            bool marked = FixtureSql(connection, "UPDATE CheckListItems SET Reminder1Reminded='Yes' WHERE ID=1");
            WriteLine(out, marked ? "marked" : "dropped");
            return 0;
        });
        std::vector<std::string> lines = companion.Lines();
        EXPECT_EQ(companion.Wait(), 0);
        return lines;
    };
    // The planner's change is open: the companion sees the plan before it,
    // and its mark waits out its timeout and is dropped.
    EXPECT_EQ(companionLooks(), (std::vector<std::string>{"0 0", "dropped"}));

    for (int g = 0; g < 2; ++g)
        ASSERT_GT(FixtureInsert(g_MainConnection, "INSERT INTO Guests (FamilyID, LastName) VALUES (?, 'Kill half')",
                                 {family}),
                  0);
    change.Commit();
    EXPECT_EQ(companionLooks(), (std::vector<std::string>{"1 2", "marked"}));
    EXPECT_EQ(CountOf(g_MainConnection, "SELECT count(*) AS n FROM CheckListItems WHERE Reminder1Reminded='Yes'"), 1);
}

TEST_F(SharedAccess, ACompanionReadingAllTheTimeSeesNoHalfAndLosesThePlannerNoSave)
{
    CForkedChild companion;
    std::string plan = m_Plan;
    ASSERT_TRUE(companion.Start([plan](int out) {
        CDbConnection connection;
        connection.Open(plan);
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
        int reads = 0;
        while (std::chrono::steady_clock::now() < until) {
            try {
                CDbRecordset seen;
                seen.Open(connection, kConsistentRead);
                std::int64_t families = seen.GetField("f").AsInteger();
                std::int64_t guests = seen.GetField("g").AsInteger();
                if (guests != 2 * families)
                    WriteLine(out, "half " + std::to_string(families) + " " + std::to_string(guests));
                ++reads;
            } catch (const CDbError& e) {
                WriteLine(out, std::string("read failed ") + e.what());
            }
        }
        WriteLine(out, "reads " + std::to_string(reads));
        return 0;
    }));

    g_MainConnection.Open(m_Plan);
    int saved = 0;
    for (int n = 0; n < 40; ++n) {
        EXPECT_TRUE(AddFamilyWithGuests("Kill " + std::to_string(n), 2)) << n;
        saved += 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<std::string> lines = companion.Lines();
    EXPECT_EQ(companion.Wait(), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("reads ", 0), 0u);
    EXPECT_EQ(lines.size(), 1u) << lines.front();
    EXPECT_EQ(CountOf(g_MainConnection, "SELECT count(*) AS n FROM Families WHERE FamilyName LIKE 'Kill %'"), saved);
    EXPECT_EQ(HalfChanges(g_MainConnection, 2), "");
}
