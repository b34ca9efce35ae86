#pragma once
// What start-up needs to know of a database file before it opens it for
// good: whether it is sound (opens as a database, passes SQLite's quick
// check, has the tables every version has), and the moves that keep a
// damaged file: aside under a dated name, and a back up copied into its
// place.

#include "platform/text/CString.h"

#include <initializer_list>

class CPlanFile {
public:
    enum class State {
        Sound,
        Damaged, // not a database, failing its check, or lacking a core table
        Busy,    // another program holds it: nothing can be said of it
    };

    static State Check(const CString& path, std::initializer_list<const char*> coreTables);
    // The plan's and the accounts database's own core tables.
    static State CheckPlan(const CString& path);
    static State CheckAccounts(const CString& path);

    // A free path "<folder>/<stem> YYYY-MM-DD HH-MM-SS.mdb" (with " (n)"
    // when that second is taken), never an existing file; empty when none.
    static CString DatedFreePath(const CString& folder, const CString& stem);
    // Renames the file to "<name> damaged YYYY-MM-DD HH-MM-SS.mdb" beside
    // it ("Corvelle damaged ..."); the new path, or empty when it stayed.
    static CString MoveAside(const CString& path);
    // Writes a consistent copy of a database to a path where no file is.
    static bool CopyDatabase(const CString& from, const CString& to);
};
