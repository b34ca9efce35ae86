/*
 * These static helpers build the item lists for a three-box date popup and read the chosen texts
 * back as a CDate. Day and year are parsed as numbers, and the month name is turned into its
 * number.
 */
#include "framework/CDateLists.h"

#include "framework/frmBase.h"

#include <algorithm>

CStringArray CDateLists::DayItems(bool leadingZero)
{
    CStringArray days;
    for (int day = 1; day <= 31; ++day)
        days.Add(CString::Formatted(leadingZero && day < 10 ? "0%i" : "%i", day));
    return days;
}

CStringArray CDateLists::MonthItems()
{
    CStringArray months;
    for (int month = 1; month <= 12; ++month)
        months.Add(frmBase::MonthName(month));
    return months;
}

CStringArray CDateLists::YearItems(int firstYear, int lastYear)
{
    // lastYear is raised, never lowered: if this year is Y, any lastYear below Y+10 becomes Y+10.
    // If firstYear is after that, the list is empty.
    lastYear = std::max(lastYear, CDateUtil::TodayUtc().year + 10);
    CStringArray years;
    for (int year = firstYear; year <= lastYear; ++year)
        years.Add(CString::Formatted("%i", year));
    return years;
}

bool CDateLists::ReadBoxes(const CString& dayText, const CString& monthText, const CString& yearText, CDate& date)
{
    if (dayText.IsEmpty() || monthText.IsEmpty() || yearText.IsEmpty())
        return false;
    int month = frmBase::MonthNumber(monthText);
    // MonthNumber gives 0 for text that is not a month name.
    if (month == 0)
        return false;
    // The day and year numbers are taken as parsed; nothing here checks their range.
    date = CDate{dayText.ToInt(), month, yearText.ToInt()};
    return true;
}

CString CDateLists::DayText(const CString& dayText)
{
    // "07" becomes 7 and then "7".
    return CString::Formatted("%i", dayText.ToInt());
}

bool CDateLists::IsTodayOrPast(const CDate& date)
{
    // A result of zero or less means the date is today or earlier.
    return CDateUtil::CompareDates(date, CDateUtil::TodayUtc()) <= 0;
}
