#pragma once
// A fresh install with the tutorials declined, and the notices, opened
// addresses and file dialogs caught; helpers to open a screen, press its
// tool buttons, add rows behind its back and read what the tables hold.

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
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The fresh install and the hooks every ceremony screen test shares.
class CCeremonyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
        g_CurrentScreen.Empty();
        Execute("UPDATE Help SET ShowHelp='999'");
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address);
            return true;
        });
        SetNoticeHook([this](const CNoticeRequest& notice) {
            m_Notices.push_back(notice.m_Message);
            return 0;
        });
    }
    void TearDown() override
    {
        CloseScreen();
        shell::SetOpenHook({});
        SetNoticeHook({});
        CFileDialog::ClearTestAnswers();
    }

    void CloseScreen()
    {
        if (m_Form && m_Driver.Window())
            m_Form->DestroyWindow();
        m_Form.reset();
    }

    // Opens a screen on what the tables hold now.
    template <class Screen>
    Screen& OpenScreen()
    {
        CloseScreen();
        auto screen = std::make_unique<Screen>();
        Screen& opened = *screen;
        m_Form = std::move(screen);
        m_Driver.Open(opened);
        CWndDriver::ProcessEvents();
        return opened;
    }

    static void Execute(const CString& sql) { ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql.ToUtf8(); }
    // "column,column,..." of every row the query returns.
    static CString Column(const CString& sql, const char* column)
    {
        CDbRecordsetPtr rows;
        OpenRecordset(rows, sql);
        SetCurrentRecordset(rows);
        CString list;
        for (; rows && !rows->IsEOF(); rows->MoveNext())
            list += (list.IsEmpty() ? "" : ",") + ReadFieldString(column);
        return list;
    }

    // A press of the tool button, as the dispatch sees it.
    void Press(const char* key)
    {
        CPoint at(600, 13);
        for (CToolButton& button : m_Form->m_ToolButtons) {
            button.m_Hover = button.m_Key == key && !button.m_Disabled;
            if (button.m_Key == key)
                at = CPoint(button.m_X + button.m_Width / 2, button.m_Y + button.m_Height / 2);
        }
        m_Form->OnElementClick(0, at);
        for (CToolButton& button : m_Form->m_ToolButtons)
            button.m_Hover = false;
    }
    bool Enabled(const char* key) { return !m_Form->m_ToolButtons.FindButton(key)->m_Disabled; }

    CTestInstall m_Install;
    CFormDriver m_Driver;
    std::unique_ptr<frmBase> m_Form;
    std::vector<CString> m_Opened;
    std::vector<CString> m_Notices;
};

// Empty music tables; the screen opened is m_Screen.
class CMusicFixture : public CCeremonyFixture {
protected:
    void SetUp() override
    {
        CCeremonyFixture::SetUp();
        for (const char* table : {"ServiceMusicSongs", "ServiceMusicSongCategories", "ReceptionMusicSongs",
                                  "ReceptionMusicSongCategories"})
            Execute(CString("DELETE FROM ") + table);
    }

    // Opens the service (false) or reception (true) screen.
    frmMusicPlanner& Open(bool reception)
    {
        if (reception)
            m_Screen = &OpenScreen<frmReceptionMusic>();
        else
            m_Screen = &OpenScreen<frmServiceMusic>();
        return *m_Screen;
    }

    static const char* Prefix(bool reception) { return reception ? "Reception" : "Service"; }
    static int AddHeading(bool reception, const CString& title, int position)
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            CString::Formatted("INSERT INTO %sMusicSongCategories (Title, MyIndex) VALUES ('%s', %i)",
                               Prefix(reception), EscapeQuotes(title), position)));
    }
    static int AddSong(bool reception, int heading, const CString& title, int position,
                       const CString& file = CString())
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            CString::Formatted("INSERT INTO %sMusicSongs (SongTitle, CategoryID, MyIndex, AttachedFile) "
                               "VALUES ('%s', %i, %i, '%s')",
                               Prefix(reception), EscapeQuotes(title), heading, position, EscapeQuotes(file))));
    }
    frmMusicPlanner* m_Screen = nullptr;
};
