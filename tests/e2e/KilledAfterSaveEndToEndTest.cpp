// The real planner killed (SIGKILL) the moment a change made through a
// screen is stored: started again, it opens the plan as sound, without the
// damaged-plan notice, and the change is there.

#include "tests/support/CDesktop.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class KilledAfterSaveEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                                "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
            ASSERT_TRUE(ExecuteSql(g_MainConnection, sql)) << sql;
        g_CurrentRecordset.reset();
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

    static int Families(const char* name)
    {
        CDbRecordsetPtr rows;
        OpenRecordset(rows, CString::Formatted("SELECT COUNT(*) AS N FROM Families WHERE FamilyName='%s'", name));
        if (!rows || rows->IsEOF())
            return -1;
        SetCurrentRecordset(rows);
        int count = ReadFieldString("N").ToInt();
        g_CurrentRecordset.reset();
        return count;
    }

    // Reads the plan beside the running planner until the family is stored.
    static bool WaitUntilStored(const char* name, std::chrono::milliseconds limit)
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Families(name) == 1)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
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

    ASSERT_TRUE(WaitUntilStored("Kestrel", std::chrono::seconds(10))) << "the family was never stored";
    m_Planner.Kill(); // at once: no close, no flush, no goodbye

    // Started again, the planner reaches its title screen (a damaged plan
    // would stop it at the damaged-plan notice) and the family is there.
    ASSERT_FALSE(StartToTitleScreen().empty()) << "the planner did not start again on the killed plan";
    m_Planner.Kill();
    g_MainConnection.Close();
    const std::string plan = m_Install.DatabaseFile("Corvelle.mdb");
    EXPECT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound);
    g_MainConnection.Open(plan);
    ASSERT_TRUE(g_MainConnection.IsOpen());
    EXPECT_EQ(Families("Kestrel"), 1);
}
