// The real planner killed (SIGKILL) the moment a change made through a
// screen is stored: started again, it opens the plan as sound, without the
// damaged-plan notice, and the change is there.

#include "tests/support/CDesktop.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KilledAfterSaveEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                                "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
            ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
        g_CurrentRecordset.reset();
        g_MainConnection.Close(); // the plan is the planner's; the test reads it through PlanRows
        std::string missing = m_Session.Start();
        ASSERT_TRUE(missing.empty()) << missing;
    }

    const CDesktop& Desktop() const { return m_Session.Desktop(); }

    // The title screen of a freshly started planner, its popups closed.
    std::string StartToTitleScreen()
    {
        EXPECT_TRUE(m_Session.StartPlanner(m_Planner));
        std::string title = Desktop().WaitForWindow("Orvanta: Welcome");
        if (!title.empty())
            Desktop().ClosePopupsOver(title);
        return title;
    }

    // The family's rows, read beside the planner on a connection of the test's own.
    std::vector<std::string> Families(const char* name) const
    {
        return PlanRows(m_Install.DatabaseFile("Corvelle.mdb"),
                        std::string("SELECT FamilyName FROM Families WHERE FamilyName='") + name + "'", "FamilyName");
    }

    CTestInstall m_Install;
    CDesktopSession m_Session;
    CChildProcess m_Planner;
};

} // namespace

TEST_F(KilledAfterSaveEndToEnd, AFamilyAddedThroughItsPopupOutlivesAKill)
{
    std::string title = StartToTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    Desktop().Click(title, 178, 305); // the guest-list disc
    std::string list = Desktop().WaitForWindow("Orvanta: Guest List");
    ASSERT_FALSE(list.empty()) << "the guest list did not show";
    std::string offer = Desktop().WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    Desktop().Click(offer, 78 + 26, 128 + 11); // "Later"

    Desktop().Click(list, 94 + 42 + 14, 13); // "Add a family"
    std::string family = Desktop().WaitForWindow("Add Family");
    ASSERT_FALSE(family.empty()) << "the add-family popup did not show";
    Desktop().Click(family, 157 + 100, 84 + 9);
    Desktop().Focus(family);
    Desktop().Type("Kestrel");
    Desktop().Click(family, 157 + 100, 106 + 9);
    Desktop().Focus(family);
    Desktop().Type("2 Mill Lane");
    Desktop().Click(family, 258 + 33, 260 + 11); // Accept

    ASSERT_TRUE(WaitUntil([this] { return Families("Kestrel").size() == 1; }, 10000)) << "the family was never stored";
    m_Planner.Kill(); // at once: no close, no flush, no goodbye

    // Started again, the planner reaches its title screen (a damaged plan
    // would stop it at the damaged-plan notice) and the family is there.
    ASSERT_FALSE(StartToTitleScreen().empty()) << "the planner did not start again on the killed plan";
    m_Planner.Kill();
    EXPECT_EQ(CPlanFile::CheckPlan(m_Install.DatabaseFile("Corvelle.mdb").c_str()), CPlanFile::State::Sound);
    EXPECT_EQ(Families("Kestrel").size(), 1u);
}
