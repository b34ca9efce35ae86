#pragma once
// A plan on a fixed UTC clock with check-list items written straight into
// it, and a reminder window opened on it as the companion opens its own.

#include "companion/frmReminder.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

struct CItemSpec {
    std::string name = "Book the band";
    CDate due;
    std::array<int, 3> offsets = {0, 9999, 9999};
    std::array<std::string, 3> flags = {"No", "No", "No"};
    int completed = 0;
};

using Flags = std::array<std::string, 3>;

class CReminderFixture : public ::testing::Test {
protected:
    // Today in every test unless a test moves the clock: 14 March 2025.
    static constexpr CDate kToday{14, 3, 2025};

    void SetUp() override
    {
        CWndDriver::EnsureApp();
        SetToday(kToday);
    }
    void TearDown() override
    {
        if (m_window)
            m_window->DestroyWindow();
        m_window.reset();
        CDateUtil::ClearFixedNow();
    }

    static void SetToday(const CDate& date, int hour = 12)
    {
        CDateUtil::SetFixedNow(static_cast<std::time_t>(CDateUtil::DayNumber(date.day, date.month, date.year) * 86400 +
                                                        hour * 3600));
    }
    static CDate InDays(int days) { return CDateUtil::AddDays(CDateUtil::TodayUtc(), days); }

    int AddItem(const CItemSpec& item)
    {
        CString sql = CString::Formatted(
            "INSERT INTO CheckListItems (ItemName, Description, DateDueYear, DateDueMonth, DateDueDay, "
            "CompletedStatus, Reminder1, Reminder2, Reminder3, Reminder1Reminded, Reminder2Reminded, "
            "Reminder3Reminded) VALUES ('%s', 'About %s', %i, %i, %i, %i, %i, %i, %i, '%s', '%s', '%s')",
            EscapeQuotes(item.name.c_str()), EscapeQuotes(item.name.c_str()), item.due.year, item.due.month, item.due.day,
            item.completed, item.offsets[0], item.offsets[1], item.offsets[2], CString(item.flags[0].c_str()),
            CString(item.flags[1].c_str()), CString(item.flags[2].c_str()));
        int id = static_cast<int>(FixtureInsert(g_MainConnection, sql));
        EXPECT_GT(id, 0) << sql.ToUtf8();
        return id;
    }

    static Flags FlagsOf(int id)
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT * FROM CheckListItems WHERE ID=" + std::to_string(id));
        if (rs.IsEOF())
            return {};
        return {rs.GetField("Reminder1Reminded").text, rs.GetField("Reminder2Reminded").text,
                rs.GetField("Reminder3Reminded").text};
    }

    static void SetReminders(const char* value)
    {
        FixtureExecute(g_MainConnection, std::string("UPDATE Settings SET Value1='") + value + "' WHERE Name='Reminders'");
    }

    // Values of a Settings key, in row order.
    static std::vector<std::string> SettingValues(const std::string& name)
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT * FROM Settings WHERE Name='" + name + "'");
        std::vector<std::string> values;
        for (; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetField("Value1").text);
        return values;
    }

    // The window made as the program makes it, without its modal run.
    frmReminder& OpenWindow()
    {
        if (m_window)
            m_window->DestroyWindow();
        m_window = std::make_unique<frmReminder>();
        m_window->Create(frmReminder::IDD);
        return *m_window;
    }

    // Shows the window and paints it once; the paint marks the current message.
    CWndImage Paint(frmReminder& window)
    {
        if (!window.IsWindowVisible())
            window.ShowWindow(SW_SHOWNOACTIVATE);
        CWndDriver driver(&window);
        window.Invalidate(FALSE);
        return driver.Grab();
    }

    CTestInstall m_install;
    std::unique_ptr<frmReminder> m_window;
};
