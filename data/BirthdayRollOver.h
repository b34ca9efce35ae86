#pragma once
// Birthdays are check-list items dated on one year (IsBirthday 'Yes'). Once
// a birthday has gone by, its item moves on to the next birthday with its
// reminders re-armed. The companion runs the same routine on its own
// connection to the same plan.

#include "platform/db/CDbConnection.h"

// True when the first date is strictly later than the second (year, then
// month, then day); the values are not checked.
bool IsDateAfter(int day1, int month1, int year1, int day2, int month2, int year2);

// The year of the next birthday on this day and month counted from today
// (UTC): this year while it is today or still ahead, else next year.
int NextBirthdayYear(int day, int month);

// Moves every birthday gone by to its next date, in one commit; false
// (logged) when they could not be read or moved, with nothing moved.
bool RollBirthdaysForward(CDbConnection& connection);
