/*
 * Turns a typed birthday day and month into numbers and a date, giving 0 or no date for anything
 * that names none.
 */
#include "guests/GuestBirthdayItem.h"

#include "framework/frmBase.h"

#include <string>

int BirthdayMonthNumber(const CString& month)
{
    // Checked before the general lookup so the stored misspelling still gives 11.
    if (month == "Novemeber") // the month list's own spelling, as stored
        return 11;
    return frmBase::MonthNumber(month);
}

int BirthdayDayNumber(const CString& day)
{
    // At most two digits keeps stoi from throwing or overflowing; "07" gives 7.
    if (day.IsEmpty() || day.GetLength() > 2 || !frmBase::IsAllDigits(day))
        return 0;
    int number = std::stoi(day.ToUtf8());
    return number >= 1 && number <= 31 ? number : 0;
}

CBirthdayDate BirthdayDateOf(const CString& day, const CString& month)
{
    if (day.IsEmpty() || month.IsEmpty())
        return {};
    CBirthdayDate date{BirthdayDayNumber(day), BirthdayMonthNumber(month)};
    return date.IsDate() ? date : CBirthdayDate();
}
