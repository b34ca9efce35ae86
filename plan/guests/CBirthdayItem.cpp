#include "plan/guests/CBirthdayItem.h"

#include "data/BirthdayRollOver.h"
#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {
const char* const BIRTHDAY_DESCRIPTION =
    "Have you bought a card and present? Don''t forget to post the card at least two days ahead of time";
}

void CBirthdayItem::Write(CDbConnection& plan, const CString& firstName, const CString& lastName,
                          const CBirthdayDate& birthday)
{
    if (!birthday.IsDate())
        return;
    CString itemName = EscapeQuotes(CString::Formatted("Birthday of %s %s", firstName, lastName));
    bool exists = false;
    {
        CDbRecordset row;
        row.Open(plan, CString::Formatted("SELECT ID FROM CheckListItems WHERE ItemName='%s'", itemName).ToUtf8());
        exists = !row.IsEOF();
    }
    int year = NextBirthdayYear(birthday.m_Day, birthday.m_Month);
    if (exists) {
        plan.Execute(CString::Formatted("UPDATE CheckListItems SET Description='%s', DateDueYear=%i, DateDueMonth=%i, "
                                        "DateDueDay=%i, CompletedStatus=0, Reminder1=7, Reminder1Reminded='No', "
                                        "Reminder2=2, Reminder2Reminded='No', Reminder3=0, Reminder3Reminded='No', "
                                        "IsBirthday='Yes' WHERE ItemName='%s'",
                                        BIRTHDAY_DESCRIPTION, year, birthday.m_Month, birthday.m_Day, itemName)
                         .ToUtf8());
        return;
    }
    plan.Execute(CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear, "
                                    "DateDueMonth, DateDueDay, CompletedStatus, Reminder1, Reminder1Reminded, "
                                    "Reminder2, Reminder2Reminded, Reminder3, Reminder3Reminded, IsBirthday) "
                                    "VALUES('%s', '%s', %i, %i, %i, 0, 7, 'No', 2, 'No', 0, 'No', 'Yes')",
                                    itemName, BIRTHDAY_DESCRIPTION, year, birthday.m_Month, birthday.m_Day)
                     .ToUtf8());
}
