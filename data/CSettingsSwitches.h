#pragma once
// The two reminder switches of the plan's Settings table (rows 'GENERAL'
// 'Reminders' and 'GENERAL' 'Birthdays', Value1 'Yes' or 'No'), which the
// reminder companion reads, and the installed version shown beside them.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

class CSettingsSwitches {
public:
    bool m_Reminders = false;
    bool m_Birthdays = false;

    // Told to the user when Save fails.
    static constexpr const char* kNotSaved = "Your settings could not be saved.";

    // A plan without the Reminders row starts with both switches on, as
    // the companion assumes; an existing Birthdays row is left alone. The
    // planner and the companion each pass their own connection. False
    // (logged) when the rows could not be made; nothing is then made.
    static bool CreateMissingRows(CDbConnection& connection);
    // A switch is on when one of its rows holds exactly 'Yes'; a missing
    // row or a failed read counts as off.
    static CSettingsSwitches Read();
    // Writes both switches in one transaction, inserting a row that is
    // missing first. False when nothing was written.
    bool Save() const;
    // "Version " and the registry value "Version" (empty when missing).
    static CString VersionText();
};
