/*
 * Gives each music screen test a fresh install with the four music tables emptied, tutorial
 * prompts turned off, and opened addresses and notices recorded in vectors instead of shown. Tests
 * add headings and songs behind the screen's back with AddHeading and AddSong, then open the
 * service or reception screen with Open, which reads the tables as they stand at that moment.
 * Press drives a tool button through the screen's own click dispatch, and Column reads a column
 * back. TearDown destroys the screen while the hooks are still set, then removes them.
 */
#pragma once
// A fresh install with empty music tables, the tutorial declined, and the
// notices, opened addresses and file dialogs caught; helpers to add rows
// behind a screen's back and to read what the tables hold.

#include "ceremony/frmReceptionMusic.h"
#include "ceremony/frmServiceMusic.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/shell/ShellRoutines.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CMusicFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
        g_CurrentScreen.Empty();
        // Emptied so each test sees only the headings and songs it adds itself.
        for (const char* table : {"ServiceMusicSongs", "ServiceMusicSongCategories", "ReceptionMusicSongs",
                                  "ReceptionMusicSongCategories"})
            Execute(CString("DELETE FROM ") + table);
        // Declines the tutorial prompt of every screen, not just the music ones.
        Execute("UPDATE Help SET ShowHelp='999'");
        // Addresses are recorded instead of opened, and returning true reports each open as done.
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address);
            return true;
        });
        // Notices are recorded and answered with 0 without being shown.
        SetNoticeHook([this](const CNoticeRequest& notice) {
            m_Notices.push_back(notice.m_Message);
            return 0;
        });
    }
    // The screen is destroyed while the hooks are still set; the hooks and file dialog answers are
    // then cleared so none reach the next test.
    void TearDown() override
    {
        CloseScreen();
        shell::SetOpenHook({});
        SetNoticeHook({});
        CFileDialog::ClearTestAnswers();
    }

    void CloseScreen()
    {
        // The window is destroyed only if the driver still has one; the screen object is freed
        // either way.
        if (m_Screen && m_Driver.Window())
            m_Screen->DestroyWindow();
        m_Screen.reset();
    }

    // Opens the service (false) or reception (true) screen on what the
    // tables hold now.
    frmMusicPlanner& Open(bool reception)
    {
        if (reception)
            m_Screen = std::make_unique<frmReceptionMusic>();
        else
            m_Screen = std::make_unique<frmServiceMusic>();
        m_Driver.Open(*m_Screen);
        // Events are drained so the screen has painted before the test looks at it.
        CWndDriver::ProcessEvents();
        return *m_Screen;
    }

    static const char* Prefix(bool reception) { return reception ? "Reception" : "Service"; }
    static int AddHeading(bool reception, const CString& title, int position)
    {
        // The title is quote-escaped and spliced into the SQL; the new row's ID is returned, which
        // AddSong takes as its heading.
        return static_cast<int>(InsertAndGetId(
            g_MainConnection,
            CString::Formatted("INSERT INTO %sMusicSongCategories (Title, MyIndex) VALUES ('%s', %i)",
                               Prefix(reception), EscapeQuotes(title), position)));
    }
    static int AddSong(bool reception, int heading, const CString& title, int position,
                       const CString& file = CString())
    {
        return static_cast<int>(InsertAndGetId(
            g_MainConnection,
            CString::Formatted("INSERT INTO %sMusicSongs (SongTitle, CategoryID, MyIndex, AttachedFile) "
                               "VALUES ('%s', %i, %i, '%s')",
                               Prefix(reception), EscapeQuotes(title), heading, position, EscapeQuotes(file))));
    }
    // "column,column,..." of every row the query returns.
    static CString Column(const CString& sql, const char* column)
    {
        CDbRecordsetPtr rows;
        OpenRecordset(rows, sql);
        // ReadFieldString takes only a column name, so the rows are made current first; if rows
        // stays null the list comes back empty.
        SetCurrentRecordset(rows);
        CString list;
        for (; rows && !rows->IsEOF(); rows->MoveNext())
            list += (list.IsEmpty() ? "" : ",") + ReadFieldString(column);
        return list;
    }
    // A failed statement fails the test, but the fatal assertion returns only from this helper, so
    // the caller carries on.
    static void Execute(const CString& sql) { ASSERT_TRUE(ExecuteSql(g_MainConnection, sql)) << sql.ToUtf8(); }

    // A press of the tool button, as the dispatch sees it.
    void Press(const char* key)
    {
        // Only the button with the key, and only if enabled, is marked hovered; the click is then
        // dispatched with that hover state.
        for (CToolButton& button : m_Screen->m_ToolButtons)
            button.m_Hover = button.m_Key == key && !button.m_Disabled;
        m_Screen->OnElementClick(0, CPoint(600, 300));
        // Hover is reset so later paints and presses see no button marked.
        for (CToolButton& button : m_Screen->m_ToolButtons)
            button.m_Hover = false;
    }
    // FindButton's result is used directly, so the key must name a button the screen has.
    bool Enabled(const char* key) { return !m_Screen->m_ToolButtons.FindButton(key)->m_Disabled; }

    CTestInstall m_Install;
    CFormDriver m_Driver;
    std::unique_ptr<frmMusicPlanner> m_Screen;
    std::vector<CString> m_Opened;
    std::vector<CString> m_Notices;
};
