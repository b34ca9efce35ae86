#pragma once
// A fresh install with the navigation globals cleared, and the helpers the
// screen tests share: a Settings value, the last request, a usage counter.

#include "framework/CNavigationState.h"
#include "framework/CSharedFonts.h"
#include "shell/CStartupState.h"
#include "data/CUpdateCheck.h"
#include "data/DatabaseRoutines.h"
#include "platform/shell/ShellRoutines.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <vector>

class CScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts(); // as the program does at start-up
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
        g_CurrentScreen.Empty();
        g_QuitRequested = false;
        g_FirstStartToday = false;
        g_UpdateOffered = true; // no update check unless a test asks for one
        g_LatestVersion = 0;
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address);
            return true;
        });
    }
    void TearDown() override { shell::SetOpenHook({}); }

    static CString Setting(const char* where, const char* column = "Value1")
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, CString("SELECT * FROM Settings WHERE ") + where);
        if (!recordset || recordset->IsEOF())
            return "(none)";
        SetCurrentRecordset(recordset);
        return ReadFieldString(column);
    }
    static int Hits(const char* counter)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, "SELECT * FROM Hits");
        SetCurrentRecordset(recordset);
        return ReadFieldInt(counter);
    }
    static void Execute(const CString& sql) { ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql.ToUtf8(); }

    CTestInstall m_Install;
    std::vector<CString> m_Opened;
};
