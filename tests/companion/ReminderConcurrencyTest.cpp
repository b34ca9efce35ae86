// The planner writes to the same plan while the companion marks reminders.

#include "CReminderFixture.h"
#include "tests/support/FixtureWrites.h"

#include <chrono>
#include <thread>

// Adds a helper in which a second connection writes the plan while the reminder window marks its
// first message.
class ReminderConcurrencyTest : public CReminderFixture {
protected:
    // Another connection holds the plan's write lock for holdMs while the
    // window paints its first message.
    void PaintWhileLocked(frmReminder& window, int holdMs)
    {
        CDbConnection planner;
        planner.Open(m_install.DatabaseFile("Corvelle.mdb"));
        // The transaction's UPDATE takes the write lock and keeps it until the commit on the other
        // thread.
        planner.BeginTrans();
        FixtureExecute(planner, "UPDATE Settings SET Value2='busy' WHERE Name='Reminders'");
        // Captures planner by reference, so join must run before planner leaves scope; destroying
        // a joinable std::thread calls std::terminate.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            planner.CommitTrans();
        });
        Paint(window);
        release.join();
    }
};

TEST_F(ReminderConcurrencyTest, AMarkWaitsForAWriterThatFinishesWithinTheBusyTimeout)
{
    int id = AddItem({"Book the band", InDays(0)});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 1);
    PaintWhileLocked(window, 1000);
    EXPECT_EQ(FlagsOf(id)[0], "Yes");
}

TEST_F(ReminderConcurrencyTest, AMarkBlockedPastTheBusyTimeoutIsDroppedAndTheWindowGoesOn)
{
    int id = AddItem({"Book the band", InDays(0)});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 1);
    // 7000 ms outlasts the busy timeout, while the 1000 ms hold in the test above ends within it,
    // as the test names state.
    PaintWhileLocked(window, 7000);
    EXPECT_EQ(FlagsOf(id)[0], "No") << "the reminder comes back on a later day";
    EXPECT_TRUE(window.Messages()[0].m_Shown) << "this list does not try again";
    Paint(window);
    EXPECT_EQ(FlagsOf(id)[0], "No");
}
