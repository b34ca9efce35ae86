#pragma once
// The schema upgrade: reads a table-definition file and adds to a database
// every table and column it lacks. Safe to run any number of times.
//
// File format, records found by searching (anything between them is
// skipped); "_" marks one character that is skipped whatever it is:
//   |TABLE|_Name|
//   |FIELD|_Column|_AutoIncrement|_PrimaryKey|_HasDefault|_Default|_Type|_Size|
// The "|" that ends a field's seventh value is followed at once by "|~#"
// (end of the table) or "|~#*" (end of the table and of the file), or by
// anything else when another field follows:
//   |FIELD| Notes| 0| 0| 1| ""| MEMO| 0||~#
// A default of exactly "" is the empty default.

#include "platform/db/CDbConnection.h"
#include "platform/text/CArray.h"
#include "platform/text/CString.h"
#include "data/CTableDef.h"

#include <string>

inline const char* const kMainDatabaseTag = "CORVELLE";
inline const char* const kAccountsDatabaseTag = "ACCOUNTS";
inline const char* const kMainDefinitionFile = "CurrentDB.txt";
inline const char* const kAccountsDefinitionFile = "CurrentAccountsDB.txt";

// The connection that statements of a database tag go to; null for a tag
// other than the two, whose statements are built and not sent.
CDbConnection* ConnectionForTag(const CString& tag);

// While one lives, the plan's statements (kMainDatabaseTag) go to the given
// connection instead of g_MainConnection: a restore brings its copy up to
// date before the copy takes the plan's place, so that the plan changes in
// one commit. Used on the window's thread only.
class CPlanUpgradeTarget {
public:
    explicit CPlanUpgradeTarget(CDbConnection& connection);
    ~CPlanUpgradeTarget();
    CPlanUpgradeTarget(const CPlanUpgradeTarget&) = delete;
    CPlanUpgradeTarget& operator=(const CPlanUpgradeTarget&) = delete;

private:
    CDbConnection* m_previous;
};

// The complete tables of a file's text, in file order. The parse ends at
// "|~#*", at the end of the text, at its first NUL, or at the first record
// that is cut short; a table whose end marker was not reached is left out.
CArray<CTableDef> ParseTableDefinitions(const std::string& text, const CString& tag);

// Creates what is missing, table by table, inside one transaction (a
// savepoint when one is open already). False when a statement failed for
// any reason but the table or column being there already; nothing is then
// changed. The failure is written to the debug log; it never raises.
bool ApplyTableDefinitions(CArray<CTableDef>& tables, const CString& tag);
// Parses a definition file's text and applies it.
bool ApplySchemaText(const std::string& text, const CString& tag);
// The first 300,000 bytes of a definition file; false when it cannot be read.
bool ReadDefinitionFile(const CString& path, std::string& text);

// Reads at most the first 300,000 bytes of the file and applies them; false
// when the file cannot be read (nothing is sent then) or the upgrade failed.
bool ApplySchemaFileAt(const CString& path, const CString& tag);

// The three entry points, each with its file under "<install>/Database";
// false when the upgrade failed.
bool ApplySchemaFile();          // the plan, after a restore
bool UpgradeMainDatabase();      // the plan, at start-up
bool UpgradeAccountsDatabase();  // the accounts database, at start-up
