#pragma once
// The check list's own tasks: a task added, edited, ticked off or taken
// away, each one change of the plan. Every routine returns as the data
// routines do: false (or -1 for an id) with the plan unchanged when the
// write failed.

#include "data/CDateUtil.h"
#include "platform/text/CString.h"

#include <array>

class CCheckListTasks {
public:
    // A task of the user's own; its reminder on the due day itself is always
    // set. The new task's id, or -1.
    static int Add(const CString& name, const CString& description, const CDate& due, int reminder2,
                   int reminder3);
    // The task's name, description, due date and pre-reminders; each
    // reminder whose flag in rearm is set is shown again ("No").
    static bool Edit(int id, const CString& name, const CString& description, const CDate& due, int reminder2,
                     int reminder3, const std::array<bool, 3>& rearm);
    // CompletedStatus 1 for ticked off, 0 for open again.
    static bool SetCompleted(int id, bool completed);
    static bool Remove(int id);
};
