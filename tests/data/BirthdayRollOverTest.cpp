/*
 * Checks how birthday checklist items roll forward. Rows go into CheckListItems with all three
 * reminder flags set to 'Yes', FixedClock pins the current time, and RollBirthdaysForward runs
 * once over g_MainConnection. Each row is then read back for its due date and flags. CTestInstall
 * must be live for the database tests, since AddItem and Item use g_MainConnection. IsDateAfter
 * and NextBirthdayYear are also checked directly against the pinned clock.
 */
#include "data/BirthdayRollOver.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixedClock.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 00:00 UTC of a day.
std::time_t Utc(int day, int month, int year)
{
    return FixedClock::Utc(day, month, year);
}

// Every reminder flag starts as 'Yes', so a rearmed row shows 'No' afterwards. isBirthday is
// pasted into the SQL as 'Yes' or 'No', and the new row's ID is returned.
std::int64_t AddItem(int day, int month, int year, const char* isBirthday)
{
    return FixtureExecuteInsert(g_MainConnection, CString::Formatted(
                                              "INSERT INTO CheckListItems (ItemName, DateDueDay, DateDueMonth, "
                                              "DateDueYear, Reminder1Reminded, Reminder2Reminded, Reminder3Reminded, "
                                              "IsBirthday) VALUES ('Birthday', %i, %i, %i, 'Yes', 'Yes', 'Yes', '%s')",
                                              day, month, year, isBirthday)
                                              .ToUtf8());
}

// A missing row gives a recordset already at EOF, which the caller asserts on.
CDbRecordset Item(std::int64_t id)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM CheckListItems WHERE ID=" + std::to_string(id));
    return rs;
}

} // namespace

TEST(BirthdayRollOver, IsDateAfterComparesYearThenMonthThenDay)
{
    struct Case {
        int d1, m1, y1, d2, m2, y2;
        bool after;
    } cases[] = {
        {1, 1, 2025, 31, 12, 2024, true}, {1, 2, 2024, 31, 1, 2024, true}, {2, 1, 2024, 1, 1, 2024, true},
        {1, 1, 2024, 1, 1, 2024, false},  {31, 12, 2023, 1, 1, 2024, false}, {1, 1, 2024, 2, 1, 2024, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDateAfter(c.d1, c.m1, c.y1, c.d2, c.m2, c.y2), c.after)
            << c.d1 << "/" << c.m1 << "/" << c.y1 << " vs " << c.d2 << "/" << c.m2 << "/" << c.y2;
}

TEST(BirthdayRollOver, PastBirthdaysMoveToTheirNextOccurrence)
{
    CTestInstall install;
    // One hour into 5 January 2025 UTC, so today is 5 January. A date on or after today in the
    // current year keeps that year, and one already passed moves on. So 4 January 2025 goes to
    // 2026, 25 December 2024 only to 2025, and 5 January 2022 to 2025, each of them rearmed.
    FixedClock clock(Utc(5, 1, 2025) + 3600);
    struct Case {
        const char* what;
        int day, month, year;
        const char* isBirthday;
        int expectedYear;
        bool rearmed;
        std::int64_t id = 0;
    } cases[] = {
        {"due today", 5, 1, 2025, "Yes", 2025, false},
        {"still ahead this year", 6, 1, 2025, "Yes", 2025, false},
        {"yesterday", 4, 1, 2025, "Yes", 2026, true},
        {"last December, still ahead this year", 25, 12, 2024, "Yes", 2025, true},
        {"early last January, gone this year", 3, 1, 2024, "Yes", 2026, true},
        {"today's date of a past year", 5, 1, 2022, "Yes", 2025, true},
        {"years back, one pass", 10, 3, 2019, "Yes", 2025, true},
        {"29 February keeps its day", 29, 2, 2024, "Yes", 2025, true},
        {"unset date", 0, 0, 0, "Yes", 2026, true},
        {"not a birthday", 1, 1, 2000, "No", 2000, false},
    };
    for (Case& c : cases)
        c.id = AddItem(c.day, c.month, c.year, c.isBirthday);

    RollBirthdaysForward(g_MainConnection);

    // Only the year may change: day and month must read back as stored, even the 0/0 of an unset
    // date or 29 February.
    for (const Case& c : cases) {
        CDbRecordset rs = Item(c.id);
        ASSERT_FALSE(rs.IsEOF()) << c.what;
        EXPECT_EQ(rs.GetField("DateDueYear").integer, c.expectedYear) << c.what;
        EXPECT_EQ(rs.GetField("DateDueMonth").integer, c.month) << c.what;
        EXPECT_EQ(rs.GetField("DateDueDay").integer, c.day) << c.what;
        for (const char* flag : {"Reminder1Reminded", "Reminder2Reminded", "Reminder3Reminded"})
            EXPECT_EQ(rs.GetField(flag).text, c.rearmed ? "No" : "Yes") << c.what << " " << flag;
    }
}

TEST(BirthdayRollOver, ASecondRunOnTheSameDayChangesNothing)
{
    CTestInstall install;
    // On 1 July 2025 an item due 30 June 2025 moves to 2026. Reminder1 is then set back to 'Yes',
    // so a second run that rolled the year again or rearmed the flag would show.
    FixedClock clock(Utc(1, 7, 2025));
    std::int64_t id = AddItem(30, 6, 2025, "Yes");
    RollBirthdaysForward(g_MainConnection);
    EXPECT_EQ(Item(id).GetField("DateDueYear").integer, 2026);
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder1Reminded='Yes'");
    RollBirthdaysForward(g_MainConnection);
    EXPECT_EQ(Item(id).GetField("DateDueYear").integer, 2026);
    EXPECT_EQ(Item(id).GetField("Reminder1Reminded").text, "Yes");
}

TEST(BirthdayRollOver, NextBirthdayYearCountsFromTodayInUtc)
{
    // 23:30 UTC on 31 December: the local date elsewhere may already be
    // 1 January, but the UTC date decides.
    FixedClock clock(Utc(31, 12, 2024) + 23 * 3600 + 1800);
    // At 23:30 UTC on 31 December 2024, 31 December is still today and keeps 2024. 30 December has
    // passed and gives 2025, and 1 January comes next, in 2025.
    EXPECT_EQ(NextBirthdayYear(31, 12), 2024);
    EXPECT_EQ(NextBirthdayYear(30, 12), 2025);
    EXPECT_EQ(NextBirthdayYear(1, 1), 2025);
}
