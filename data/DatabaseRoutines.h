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
// All three swallow any failure; the recordset then stays closed.
void OpenRecordsetOn(CDbConnection& connection, CDbRecordsetPtr& recordset, const CString& sql);
void OpenRecordset(CDbRecordsetPtr& recordset, const CString& sql);
void OpenAccountsRecordset(CDbRecordsetPtr& recordset, const CString& sql);
void SetCurrentRecordset(CDbRecordsetPtr recordset);

// Fields of the current row; 0, 0.0, false or "" when the read fails.
int ReadFieldInt(const CString& name);
float ReadFieldFloat(const CString& name);
CString ReadFieldString(const CString& name);
bool ReadFieldBool(const CString& name);

// Runs one statement inside its own guard. False when it failed.
bool ExecuteSql(CDbConnection& connection, const CString& sql);
// Runs one INSERT and returns the id of the row it made, or -1 on failure.
std::int64_t InsertAndGetId(CDbConnection& connection, const CString& sql);

// Doubles every single quote, so a text can stand in an SQL literal.
CString EscapeQuotes(const CString& text);

bool IsValidDayOfMonth(int day, int month, int year);
bool HitTestRect(int x, int y, const RECT& rect);
bool PointInRect(int x, int y, int left, int top, int width, int height);
// The install folder as the registry names it ("InstallPath"); empty when
// the value is missing. g_InstallPath is the copy the title screen takes of
// it at its set-up, for the code that reads the folder later.
CString GetInstallPath();
extern CString g_InstallPath;
CString JoinTextAndNumber(const CString& text, int number);
