/*
 * Gives each budget test a fresh install with the app and shared fonts in place, a budget screen
 * held as a member, and helpers that write categories and costs straight into the database and
 * read settings and counts back. SetUp points g_InstallPath at the install and updates the
 * first-visit setting and the Budget help row, so neither shows up in tests that are not about
 * them. Notices go through a hook into m_Notices and are answered with 0 instead of being shown.
 * Rows must be added before OpenBudget, because that is when ReloadBudget reads them; TearDown
 * destroys the screen only if it was opened.
 */
#pragma once
// A fresh install with the budget screen's helpers: rows written straight
// into the plan, settings read back, notices counted instead of shown.

#include "budget/frmBudget.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "data/DatabaseRoutines.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class CBudgetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The app object and the shared fonts must exist before any form is created or painted.
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_InstallPath = m_Install.Folder();
        // The first visit is its own test's business.
        FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
        FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='2' WHERE FormName='Budget'");
        // The hook answers every notice with 0, so no message box blocks the test; the texts stay
        // in order for checking.
        SetNoticeHook([this](const CNoticeRequest& request) {
            m_Notices.push_back(request.m_Message);
            return 0;
        });
    }
    void TearDown() override
    {
        // The driver only has a window after Open, so a test that never opened the screen destroys
        // nothing.
        if (m_Driver.Window())
            m_Budget.DestroyWindow();
        // The empty hook stops later tests from writing into this fixture's vector after it is
        // gone.
        SetNoticeHook({});
    }

    // Creates, loads and shows the screen as the switcher does.
    void OpenBudget()
    {
        // The window is opened before ReloadBudget so the reload lays out rows in a live window;
        // ProcessEvents then lets the queued paints run.
        m_Driver.Open(m_Budget);
        m_Budget.ReloadBudget();
        CWndDriver::ProcessEvents();
    }

    // A failed ASSERT inside this void helper only returns from the helper, so the calling test
    // goes on to its next step.
    static void Execute(const CString& sql) { ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql.ToUtf8(); }
    static void AddCategory(const CString& name, int orderOf)
    {
        Execute(CString::Formatted("INSERT INTO CostCategories (Name, OrderOf) VALUES ('%s', %i)",
                                   EscapeQuotes(name), orderOf));
    }
    // The category goes into CategoryID by name. Budget, actual and paid go into the SQL quoted
    // but not escaped, so they must be plain numbers. Gives the new row's ID, narrowed to int.
    static int AddCost(const CString& category, const CString& name, const CString& budget,
                       const CString& actual = "0", const CString& paid = "0", int payer = 0,
                       const CString& payerName = CString())
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            CString::Formatted("INSERT INTO Costs (Name, PerHead, Budget, ActualCost, AmountPaid, CategoryID, PayerID, "
                               "MyNotes, PayerName) VALUES ('%s', '0', '%s', '%s', '%s', '%s', %i, '', '%s')",
                               EscapeQuotes(name), budget, actual, paid, EscapeQuotes(category), payer,
                               EscapeQuotes(payerName))));
    }
    static CString Setting(const char* name)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, CString("SELECT * FROM Settings WHERE Name='") + name + "'");
        // A missing setting reads as "(none)", so a test can tell it apart from a stored empty
        // value.
        if (recordset->IsEOF())
            return "(none)";
        SetCurrentRecordset(recordset);
        return ReadFieldString("Value1");
    }
    static int Count(const char* table)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, CString("SELECT COUNT(*) AS N FROM ") + table);
        SetCurrentRecordset(recordset);
        return ReadFieldInt("N");
    }
    // at() throws on an index past the loaded categories, rather than reading outside the vector.
    const CCostCategoryRow& Category(int index) const { return m_Budget.m_Categories.at(static_cast<size_t>(index)); }

    CTestInstall m_Install;
    frmBudget m_Budget;
    CFormDriver m_Driver;
    std::vector<CString> m_Notices;
};
