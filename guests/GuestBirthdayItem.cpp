#include "guests/GuestBirthdayItem.h"

#include "data/BirthdayRollOver.h"
#include "data/DatabaseRoutines.h"
#include "framework/frmBase.h"

#include <string>

namespace {
const char* const BIRTHDAY_DESCRIPTION =
    "Have you bought a card and present? Don''t forget to post the card at least two days ahead of time";
}

int BirthdayMonthNumber(const CString& month)
{
    if (month == "Novemeber") // the month list's own spelling, as stored
        return 11;
    return frmBase::MonthNumber(month);
}

int BirthdayDayNumber(const CString& day)
{
    if (day.IsEmpty() || day.GetLength() > 2 || !frmBase::IsAllDigits(day))
        return 0;
    int number = std::stoi(day.ToUtf8());
    return number >= 1 && number <= 31 ? number : 0;
}

bool WriteBirthdayItem(const CString& firstName, const CString& lastName, const CString& day,
                       const CString& month)
{
    int dayNumber = BirthdayDayNumber(day);
    int monthNumber = BirthdayMonthNumber(month);
    if (dayNumber == 0 || monthNumber == 0)
        return true;

    CString itemName = EscapeQuotes(CString::Formatted("Birthday of %s %s", firstName, lastName));
    bool exists = false;
    CDbRecordsetPtr recordset = CreateRecordset();
    OpenRecordset(recordset, CString::Formatted("SELECT * FROM CheckListItems WHERE ItemName='%s'", itemName));
    exists = !recordset->IsEOF(); // a failed look-up counts as none
    recordset->Close();

    int year = NextBirthdayYear(dayNumber, monthNumber);
    if (exists)
        return ExecuteSql(
            g_MainConnection,
            CString::Formatted("UPDATE CheckListItems SET Description='%s', DateDueYear=%i, DateDueMonth=%i, "
                               "DateDueDay=%i, CompletedStatus=0, Reminder1=7, Reminder1Reminded='No', "
                               "Reminder2=2, Reminder2Reminded='No', Reminder3=0, Reminder3Reminded='No', "
                               "IsBirthday='Yes' WHERE ItemName='%s'",
                               BIRTHDAY_DESCRIPTION, year, monthNumber, dayNumber, itemName));
    return ExecuteSql(g_MainConnection,
                      CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear, "
                                         "DateDueMonth, DateDueDay, CompletedStatus, Reminder1, Reminder1Reminded, "
                                         "Reminder2, Reminder2Reminded, Reminder3, Reminder3Reminded, IsBirthday) "
                                         "VALUES('%s', '%s', %i, %i, %i, 0, 7, 'No', 2, 'No', 0, 'No', 'Yes')",
                                         itemName, BIRTHDAY_DESCRIPTION, year, monthNumber, dayNumber));
}
