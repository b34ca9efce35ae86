#pragma once
// The check list's tasks as stored: the one read of them, shared by the
// check-list screen and the reminder companion (each on its own
// connection). A task's list state stays with the screen that shows it.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <functional>

struct CCheckListRow {
    int m_ID = 0;
    CString m_ItemName;
    CString m_Description;
    int m_DateDueDay = 0;
    int m_DateDueMonth = 0;
    int m_DateDueYear = 0;
    int m_CompletedStatus = 0;
    CString m_MyNotes;
    // Days before the due date each reminder comes, and whether it has
    // been shown: only a flag of exactly "No" is unshown, so an empty or
    // unreadable one never shows a reminder twice.
    int m_Reminder[3] = {0, 0, 0};
    bool m_ReminderShown[3] = {true, true, true};
};

class CCheckListRows {
public:
    // The screen's three views of the list.
    enum class Filter { All, Completed, NotCompleted };

    // Each task of the view in the order they fall due (the ID orders a
    // day's tasks), read forward-only: the reader takes each row as the walk
    // reaches it (it may move the texts out: the record is filled afresh for
    // the next) and must write nothing meanwhile. A failed read ends the
    // walk (logged); the rows read before it were given.
    static void ForEach(CDbConnection& plan, Filter filter, const std::function<void(CCheckListRow&)>& reader);
    // The task with the ID as it is stored now; false when there is none
    // or the read failed (logged).
    static bool ReadOne(CDbConnection& plan, int id, CCheckListRow& row);
};
