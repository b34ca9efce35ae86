#include "data/BirthdayRollOver.h"

#include "platform/db/CWritingRoutine.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"

#include <utility>
#include <vector>

bool IsDateAfter(int day1, int month1, int year1, int day2, int month2, int year2)
{
    return CDateUtil::CompareDates(CDate{day1, month1, year1}, CDate{day2, month2, year2}) > 0;
}

int NextBirthdayYear(int day, int month)
{
    CDate today = CDateUtil::TodayUtc();
    if (month > today.month || (month == today.month && day >= today.day))
        return today.year;
    return today.year + 1;
}

bool RollBirthdaysForward(CDbConnection& connection)
{
    const CWritingRoutine routine;
    CDate today = CDateUtil::TodayUtc();
    std::vector<std::pair<int, int>> moves; // the next year and the item's id
    CDbRecordsetPtr rs = CreateRecordset();
    if (!OpenRecordsetOn(connection, rs, "SELECT * FROM CheckListItems WHERE IsBirthday='Yes'"))
        return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        int year = ReadFieldInt("DateDueYear");
        int month = ReadFieldInt("DateDueMonth");
        int day = ReadFieldInt("DateDueDay");
        if (!IsDateAfter(today.day, today.month, today.year, day, month, year))
            continue; // due today or still ahead
        // Straight to the next occurrence, however many years have passed.
        moves.push_back({NextBirthdayYear(day, month), ReadFieldInt("ID")});
    }
    rs->Close();
    if (moves.empty())
        return true;
    // The birthdays move on together, in one commit: a start cut short
    // leaves them all as they were, and the next start moves them.
    try {
        CDbTransaction transaction(connection);
        for (const auto& [nextYear, id] : moves)
            connection.Execute("UPDATE CheckListItems SET DateDueYear=?, Reminder1Reminded='No', "
                               "Reminder2Reminded='No', Reminder3Reminded='No' WHERE ID=?",
                               {nextYear, id});
        transaction.Commit();
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}
