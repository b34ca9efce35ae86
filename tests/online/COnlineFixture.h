#pragma once
// A test install with a fake site and a splash window that is never shown:
// what the start-up downloads need.

#include "framework/CNavigationState.h"
#include "shell/frmSplash.h"
#include "data/DatabaseRoutines.h"
#include "platform/net/CNetLimits.h"

#include "tests/support/CFakeSite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class COnlineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        g_QuitRequested = false; // a quitting planner ends every popup
        m_SavedLimits = NetLimits();
        NetLimits().m_StallMs = 500;
        NetLimits().m_PageMs = 20000;
        m_Install = std::make_unique<CTestInstall>();
        m_Site = std::make_unique<CFakeSite>();
        m_Splash = std::make_unique<frmSplash>();
    }
    void TearDown() override
    {
        m_Splash.reset();
        m_Site.reset();
        m_Install.reset();
        NetLimits() = m_SavedLimits;
    }

    // The first row's column of an accounts query, "" without a row.
    static std::string AccountsValue(const char* sql, const char* column)
    {
        CDbRecordsetPtr rs = CreateRecordset();
        OpenAccountsRecordset(rs, sql);
        std::string value;
        if (!rs->IsEOF()) {
            SetCurrentRecordset(rs);
            value = ReadFieldString(column).ToUtf8();
        }
        rs->Close();
        return value;
    }
    static int AccountsCount(const char* sql)
    {
        CDbRecordsetPtr rs = CreateRecordset();
        OpenAccountsRecordset(rs, sql);
        int count = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            ++count;
        rs->Close();
        return count;
    }

    // The reply with a NUL in place of the '#' that closes the record whose
    // last field is lastField: that record is damaged at its very end.
    static std::string DamagedAtItsEnd(std::string reply, const std::string& lastField)
    {
        const std::size_t at = reply.find(lastField + "#~\xAC");
        EXPECT_NE(at, std::string::npos) << lastField;
        if (at != std::string::npos)
            reply[at + lastField.size()] = '\0';
        return reply;
    }

    CNetLimits m_SavedLimits;
    std::unique_ptr<CTestInstall> m_Install;
    std::unique_ptr<CFakeSite> m_Site;
    std::unique_ptr<frmSplash> m_Splash;
};
