#pragma once
// A new version brings new table-definition files. At start, when the
// files built into the program differ from those installed, both open
// databases are brought up to the new files before any screen reads them:
// tables and columns are added, rows and existing columns are left alone.
// Each database's upgrade is one transaction. An installed file is replaced
// only after its database was upgraded, so a failed upgrade is tried again
// at the next start. The new version's number is recorded in any case.

#include "platform/text/CString.h"

class CVersionUpgrade {
public:
    enum class Result {
        NothingNew, // the installed files are the program's own
        Upgraded,
        Failed,     // at least one database keeps its old schema
    };

    // Told once when the upgrade failed; start-up goes on.
    static constexpr const char* kFailed =
        "Orvanta could not bring your wedding plan up to date with this version. Your plan has not been changed, "
        "but some screens may not work as they should. Please close any other program that uses the plan and start "
        "Orvanta again.";

    // Works on g_MainConnection and g_AccountsConnection, which must be open.
    static Result Run(const CString& installFolder);
};
