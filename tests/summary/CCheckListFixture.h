/*
 * Gives the check-list tests a fresh install per test, with the shared fonts made and a notice
 * hook that records each notice's message in m_Notices instead of showing it. SetUp also sets the
 * first-visit flag and the help stage so that neither the first visit nor the tutorial runs.
 * Static helpers write Settings, Help and CheckListItems rows through the main connection, failing
 * the test on a bad statement, and read them back. Open builds a new frmCheckList and opens it
 * through the driver, Close destroys its window and releases it, and TearDown removes the hook.
 */
#pragma once
// A fresh install with a fixed clock for the check-list tests, the notices
// taken by a hook, and helpers that prepare the plan's settings and tasks.

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "summary/frmCheckList.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixedClock.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CCheckListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        // The lambda pushes the message and then returns 0 through the comma operator; that 0 is
        // what the notice code receives as the answer.
        SetNoticeHook([this](const CNoticeRequest& n) { return m_Notices.push_back(n.m_Message), 0; });
        // Most tests want neither the first visit nor the tutorial.
        SetEntered(1);
        SetHelpStage(999);
    }
    void TearDown() override { SetNoticeHook({}); }

    // An ASSERT inside a static void helper returns only from the helper, so the test goes on
    // after a failed statement, but the failure still reports the SQL text.
    static void Execute(const CString& sql) { ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql.ToUtf8(); }
    static void SetDate(const char* name, int day, int month, int year)
    {
        Execute(CString::Formatted("UPDATE Settings SET Value1='%i', Value2='%i', Value3='%i' WHERE Name='%s'", day,
                                   month, year, name));
    }
    static void SetEntered(int value)
    {
        Execute(CString::Formatted("UPDATE Settings SET Value1='%i' WHERE Name='CheckListEntered'", value));
    }
    static void SetHelpStage(int stage)
    {
        Execute(CString::Formatted("UPDATE Help SET ShowHelp='%i' WHERE FormName='CheckList'", stage));
    }
    static CString Setting(const char* name, const char* column = "Value1") { return SettingValue(name, column); }
    static CString HelpStage()
    {
        CDbRecordsetPtr rows = CreateRecordset();
        OpenRecordset(rows, "SELECT * FROM Help WHERE FormName='CheckList'");
        SetCurrentRecordset(rows);
        return ReadFieldString("ShowHelp");
    }
    static int TaskCount() { return CountRows("CheckListItems"); }
    // Quotes in the name and description are escaped, so names such as "Mum's" insert cleanly; the
    // result is the new row's ID from FixtureInsert.
    static std::int64_t AddTask(const char* name, int day, int month, int year, int completed = 0,
                                const char* description = "")
    {
        return FixtureInsert(g_MainConnection,
                              CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueDay, "
                                                 "DateDueMonth, DateDueYear, CompletedStatus) VALUES ('%s', '%s', "
                                                 "%i, %i, %i, %i)",
                                                 EscapeQuotes(name), EscapeQuotes(description), day, month, year,
                                                 completed));
    }
    // Opens the screen as the switcher does and lets its first paint run.
    frmCheckList& Open()
    {
        m_Screen = std::make_unique<frmCheckList>();
        m_Driver.Open(*m_Screen);
        CWndDriver::RunFor(50);
        return *m_Screen;
    }
    void Close()
    {
        // The window check makes Close harmless when the window was already destroyed or never
        // opened.
        if (m_Screen && m_Screen->GetSafeHwnd())
            m_Screen->DestroyWindow();
        m_Screen.reset();
    }

    CTestInstall m_Install;
    std::vector<CString> m_Notices;
    std::unique_ptr<frmCheckList> m_Screen;
    CFormDriver m_Driver;
};
