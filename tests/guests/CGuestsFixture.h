/*
 * Installs a plan database for the guest tests and gives them static helpers that write fixture
 * rows through the shared main connection and read single values back. SetUp makes sure the app
 * and shared fonts exist and clears any requested screen and quit flag. It also hooks notices and
 * shell opens so they are recorded in m_Notices and m_Opened instead of acting. TearDown removes
 * both hooks and any fixed clock. Insert and the row helpers return the new row's ID, so tests can
 * link guests to families and categories.
 */
#pragma once
// An installed plan for the guest tests, with small helpers that write
// fixture rows and read single values back.

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "platform/shell/ShellRoutines.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <vector>

class CGuestsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_RequestedScreen.Empty();
        g_QuitRequested = false;
        // Both hooks record instead of acting. Through the comma operator, the notice hook stores
        // the message and returns 0, and the open hook stores the address and returns true.
        SetNoticeHook([this](const CNoticeRequest& n) { return m_Notices.push_back(n.m_Message), 0; });
        shell::SetOpenHook([this](const CString& address) { return m_Opened.push_back(address), true; });
    }
    void TearDown() override
    {
        SetNoticeHook({});
        shell::SetOpenHook({});
        CDateUtil::ClearFixedNow();
    }

    // An ASSERT inside this helper returns only from the helper, not from the calling test. The
    // failing SQL is printed with it.
    static void Execute(const CString& sql) { ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql.ToUtf8(); }
    static int Insert(const CString& sql) { return static_cast<int>(FixtureInsert(g_MainConnection, sql)); }
    static int AddFamily(const char* name, const char* address1 = "1 Lane")
    {
        return Insert(CString::Formatted("INSERT INTO Families (FamilyName, Address1) VALUES ('%s', '%s')",
                                         EscapeQuotes(name), EscapeQuotes(address1)));
    }
    static int AddGuest(int familyId, const char* first, const char* last, const char* status = "Unsent",
                        const char* email = "")
    {
        return Insert(CString::Formatted(
            "INSERT INTO Guests (FamilyID, Title, FirstName, LastName, Child, InvitationStatus, Service, Reception, "
            "EveningReception, SeatingRequired, Email) VALUES (%i, 'Mr', '%s', '%s', 'No', '%s', 'Yes', 'Yes', "
            "'Yes', 'Yes', '%s')",
            familyId, EscapeQuotes(first), EscapeQuotes(last), status, email));
    }
    // The first column of the first row; "(none)" when there is no row.
    static CString Value(const CString& sql)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, sql);
        // A null recordset means the query could not open; both that and an empty result read as
        // "(none)".
        if (!recordset || recordset->IsEOF())
            return "(none)";
        SetCurrentRecordset(recordset);
        return ReadFieldString(CString(recordset->FieldNames().front()));
    }
    static int Count(const CString& sql)
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, sql);
        // -1 tells a query that could not open apart from one that found no rows.
        return recordset ? recordset->GetRecordCount() : -1;
    }
    // Midday UTC on the date.
    static std::time_t Utc(int day, int month, int year)
    {
        // Days times 86400 seconds, plus twelve hours; any shift of less than twelve hours then
        // leaves the date unchanged.
        return static_cast<std::time_t>(CDateUtil::DayNumber(day, month, year)) * 86400 + 12 * 3600;
    }

    // Its DatabaseFile is used to reopen the main connection after tests that close it.
    CTestInstall m_Install;
    std::vector<CString> m_Notices;
    std::vector<CString> m_Opened;
};
