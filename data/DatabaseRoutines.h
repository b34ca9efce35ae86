#pragma once
// The plan and accounts databases and the routines every screen reads them
// through. Reading: open a recordset, make it current, read fields by name.
// Writing: execute statement text on a connection, one guard per statement.

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <cstdint>

extern CDbConnection g_MainConnection;
extern CDbConnection g_AccountsConnection;
extern CDbRecordsetPtr g_CurrentRecordset;

CDbRecordsetPtr CreateRecordset();
// All three swallow any failure; the recordset then stays closed, and the
// failure (not the same as an empty result) is told by the false returned
// and written to the debug log with the database's message. "?" in the text
// take the values of params in order.
bool OpenRecordsetOn(CDbConnection& connection, CDbRecordsetPtr& recordset, const CString& sql,
                     const CDbParams& params = {});
bool OpenRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params = {});
bool OpenAccountsRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params = {});
// The same on the plan, forward-only (see CDbRecordset::OpenForwardOnly): a
// failure later in the walk raises CDbError from MoveNext, which the caller
// catches.
bool OpenForwardOnlyRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params = {});
void SetCurrentRecordset(CDbRecordsetPtr recordset);

// Fields of the current row; 0, 0.0, false or "" when the read fails. A
// REAL reads as the shortest text that gives the same number back.
int ReadFieldInt(const CString& name);
double ReadFieldFloat(const CString& name);
CString ReadFieldString(const CString& name);
bool ReadFieldBool(const CString& name);
// The same from a recordset of the caller's own, so a loop that reads
// inside another loop's row leaves the outer loop's reads alone.
int ReadFieldInt(const CDbRecordset& recordset, const CString& name);
double ReadFieldFloat(const CDbRecordset& recordset, const CString& name);
CString ReadFieldString(const CDbRecordset& recordset, const CString& name);
bool ReadFieldBool(const CDbRecordset& recordset, const CString& name);
// A column named in the code reads without making a text of its name
// first: a large list reads many fields per row.
int ReadFieldInt(const char* name);
double ReadFieldFloat(const char* name);
CString ReadFieldString(const char* name);
bool ReadFieldBool(const char* name);
int ReadFieldInt(const CDbRecordset& recordset, const char* name);
double ReadFieldFloat(const CDbRecordset& recordset, const char* name);
CString ReadFieldString(const CDbRecordset& recordset, const char* name);
bool ReadFieldBool(const CDbRecordset& recordset, const char* name);

// Runs one statement inside its own guard. False when it failed (text with
// more than one statement fails whole).
bool ExecuteSql(CDbConnection& connection, const CString& sql, const CDbParams& params = {});
// Runs one INSERT and returns the id of the row it made, or -1 on failure.
std::int64_t InsertAndGetId(CDbConnection& connection, const CString& sql, const CDbParams& params = {});

// The message of the last database failure the routines above swallowed,
// with the quoted values of its statement blanked.
CString LastDatabaseError();
// Writes a swallowed database failure to the debug log and keeps it as the
// last one; neither keeps the statement's values.
void ReportDatabaseError(const CDbError& error);

// Doubles every single quote, so a text can stand in an SQL literal. Only
// for statements that must be sent as text; values are bound everywhere else.
CString EscapeQuotes(const CString& text);
// A number bound as its decimal text: for columns that have always been
// given the number quoted ('7'), so they keep holding what they held.
CDbParam QuotedNumber(std::int64_t number);

bool IsValidDayOfMonth(int day, int month, int year);
// The install folder as the registry names it ("InstallPath"); empty when
// the value is missing. g_InstallPath is the copy the title screen takes of
// it at its set-up, for the code that reads the folder later.
CString GetInstallPath();
extern CString g_InstallPath;
CString JoinTextAndNumber(const CString& text, int number);
