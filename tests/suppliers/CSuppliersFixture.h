#pragma once
// A fresh install with the shared fonts, the desktop's open hook and the
// notice hook recording what the screens hand out, and small helpers to
// write and read rows.

#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/shell/ShellRoutines.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << text.ToUtf8() << '"';
}

class CSuppliersFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_RequestedScreen.Empty();
        g_RequestedSubKey = "0";
        g_CurrentScreen.Empty();
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address.ToUtf8());
            return true;
        });
        // The first visits' help is tested on its own.
        Execute("UPDATE Help SET ShowHelp='3' WHERE FormName IN ('ExternalDocs', 'AddressBook')");
        SetNoticeHook([this](const CNoticeRequest& request) {
            m_Notices.push_back(request.m_Message.ToUtf8());
            return 0;
        });
    }
    void TearDown() override
    {
        shell::SetOpenHook({});
        SetNoticeHook({});
        CFileDialog::ClearTestAnswers();
    }

    static void Execute(const CString& sql, const CDbParams& params = {})
    {
        ASSERT_TRUE(FixtureSql(g_MainConnection, sql, params)) << sql.ToUtf8();
    }
    static int Insert(const CString& sql, const CDbParams& params = {})
    {
        return static_cast<int>(FixtureInsert(g_MainConnection, sql, params));
    }
    // The rows of a query, each as its columns joined by "|".
    static std::vector<std::string> Rows(const CString& sql, const std::vector<const char*>& columns)
    {
        std::vector<std::string> rows;
        CDbRecordsetPtr recordset = CreateRecordset();
        OpenRecordset(recordset, sql);
        for (; recordset->IsOpen() && !recordset->IsEOF(); recordset->MoveNext()) {
            std::string row;
            for (const char* column : columns)
                row += (row.empty() ? "" : "|") + ReadFieldString(*recordset, column).ToUtf8();
            rows.push_back(row);
        }
        return rows;
    }
    // Makes every change of the table fail, as a full disk would.
    static void RefuseWritesTo(const char* table)
    {
        for (const char* action : {"INSERT", "UPDATE", "DELETE"})
            Execute(CString::Formatted("CREATE TRIGGER refuse_%s_%s BEFORE %s ON %s BEGIN SELECT RAISE(ABORT, "
                                       "'refused'); END",
                                       table, action, action, table));
    }

    CTestInstall m_Install;
    std::vector<std::string> m_Opened;
    std::vector<std::string> m_Notices;
};
