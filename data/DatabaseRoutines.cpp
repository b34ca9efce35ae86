/*
 * Holds the two global connections and a current recordset, and wraps the database layer so
 * callers get plain values and booleans instead of exceptions. Field readers look up a column on
 * the current recordset or on a given one. They give 0, empty or false when the recordset or
 * column is missing or the value does not fit. Each caught failure has its SQL literals blanked,
 * is stored for LastDatabaseError and is written to the debug log. The readers without a recordset
 * argument need SetCurrentRecordset to have been called first.
 */
#include "data/DatabaseRoutines.h"

#include "data/RegistryRoutines.h"
#include "data/CDateUtil.h"
#include "data/DebugLog.h"
#include "data/LoggedSqlText.h"

#include <climits>
#include <cmath>
#include <string>

CDbConnection g_MainConnection;
CDbConnection g_AccountsConnection;
// Read by the field routines that take no recordset; replaced only through SetCurrentRecordset.
CDbRecordsetPtr g_CurrentRecordset;

CDbRecordsetPtr CreateRecordset()
{
    return std::make_shared<CDbRecordset>();
}

namespace {

// Only the latest error is kept; each report overwrites it.
CString g_LastDatabaseError;

const CDbValue* FieldOf(const CDbRecordset* recordset, const std::string& name)
{
    if (!recordset)
        return nullptr;
    try {
        // A failing field lookup becomes null, so every reader falls back to its default.
        return &recordset->GetField(name);
    } catch (const CDbError&) {
        return nullptr;
    }
}

const CDbValue* CurrentField(const std::string& name)
{
    return FieldOf(g_CurrentRecordset.get(), name);
}

int IntOf(const CDbValue* v)
{
    if (!v)
        return 0;
    if (v->type == CDbValue::Real) {
        double d = v->real;
        // Infinite, NaN or out-of-range reals give 0 instead of an undefined cast; 3.9 gives 3.
        if (!std::isfinite(d) || d > INT_MAX || d < INT_MIN)
            return 0;
        return static_cast<int>(d);
    }
    std::int64_t i = v->AsInteger();
    // An integer beyond int range, such as 3000000000, gives 0.
    if (i > INT_MAX || i < INT_MIN)
        return 0;
    return static_cast<int>(i);
}

double FloatOf(const CDbValue* v)
{
    return v ? v->AsReal() : 0.0;
}

CString StringOf(const CDbValue* v)
{
    if (!v)
        return CString();
    // Text, the common case, converts straight from the value it is kept in.
    if (v->type == CDbValue::Text)
        return v->text.empty() ? CString() : CString(v->text);
    return CString(v->AsText());
}

bool BoolOf(const CDbValue* v)
{
    if (!v)
        return false;
    if (v->type == CDbValue::Text) {
        CString t(v->text);
        // Text is true for "Yes" or "True" in any case, or when it reads as a non-zero number:
        // "yes" and "2" are true, "No" and "0" are false.
        return t.CompareNoCase("Yes") == 0 || t.CompareNoCase("True") == 0 || (t.ToInt() != 0);
    }
    // Other types are true when non-zero as a real, so 0.5 is true.
    return v->AsReal() != 0;
}

} // namespace

CString LastDatabaseError()
{
    return g_LastDatabaseError;
}

void ReportDatabaseError(const CDbError& error)
{
    // The message quotes the failed statement: its values stay out of it.
    g_LastDatabaseError = BlankSqlLiterals(CString(std::string(error.what())));
    WriteDebugLog("database: " + g_LastDatabaseError);
}

namespace {

using OpenWay = void (CDbRecordset::*)(CDbConnection&, const std::string&, const CDbParams&);

// The member pointer selects Open or OpenForwardOnly, so both share one reporting path.
bool OpenReportingFailure(OpenWay open, CDbConnection& connection, CDbRecordsetPtr& recordset, const CString& sql,
                          const CDbParams& params)
{
    // A null pointer is replaced by a fresh recordset, so callers may pass an empty one.
    if (!recordset)
        recordset = CreateRecordset();
    try {
        ((*recordset).*open)(connection, sql.ToUtf8(), params);
        return true;
    } catch (const CDbError& e) {
        // Closed on failure, so the recordset is never left open from a half-run query.
        recordset->Close();
        ReportDatabaseError(e);
        return false;
    }
}

} // namespace

bool OpenRecordsetOn(CDbConnection& connection, CDbRecordsetPtr& recordset, const CString& sql,
                     const CDbParams& params)
{
    return OpenReportingFailure(&CDbRecordset::Open, connection, recordset, sql, params);
}

bool OpenForwardOnlyRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params)
{
    return OpenReportingFailure(&CDbRecordset::OpenForwardOnly, g_MainConnection, recordset, sql, params);
}

bool OpenRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params)
{
    return OpenRecordsetOn(g_MainConnection, recordset, sql, params);
}

bool OpenAccountsRecordset(CDbRecordsetPtr& recordset, const CString& sql, const CDbParams& params)
{
    return OpenRecordsetOn(g_AccountsConnection, recordset, sql, params);
}

void SetCurrentRecordset(CDbRecordsetPtr recordset)
{
    // The global now shares ownership, keeping the recordset alive after the caller's pointer
    // goes.
    g_CurrentRecordset = std::move(recordset);
}

int ReadFieldInt(const CString& name)
{
    return IntOf(CurrentField(name.ToUtf8()));
}

int ReadFieldInt(const char* name)
{
    return IntOf(CurrentField(name));
}

double ReadFieldFloat(const CString& name)
{
    return FloatOf(CurrentField(name.ToUtf8()));
}

double ReadFieldFloat(const char* name)
{
    return FloatOf(CurrentField(name));
}

CString ReadFieldString(const CString& name)
{
    return StringOf(CurrentField(name.ToUtf8()));
}

CString ReadFieldString(const char* name)
{
    return StringOf(CurrentField(name));
}

bool ReadFieldBool(const CString& name)
{
    return BoolOf(CurrentField(name.ToUtf8()));
}

bool ReadFieldBool(const char* name)
{
    return BoolOf(CurrentField(name));
}

int ReadFieldInt(const CDbRecordset& recordset, const CString& name)
{
    return IntOf(FieldOf(&recordset, name.ToUtf8()));
}

int ReadFieldInt(const CDbRecordset& recordset, const char* name)
{
    return IntOf(FieldOf(&recordset, name));
}

double ReadFieldFloat(const CDbRecordset& recordset, const CString& name)
{
    return FloatOf(FieldOf(&recordset, name.ToUtf8()));
}

double ReadFieldFloat(const CDbRecordset& recordset, const char* name)
{
    return FloatOf(FieldOf(&recordset, name));
}

CString ReadFieldString(const CDbRecordset& recordset, const CString& name)
{
    return StringOf(FieldOf(&recordset, name.ToUtf8()));
}

CString ReadFieldString(const CDbRecordset& recordset, const char* name)
{
    return StringOf(FieldOf(&recordset, name));
}

bool ReadFieldBool(const CDbRecordset& recordset, const CString& name)
{
    return BoolOf(FieldOf(&recordset, name.ToUtf8()));
}

bool ReadFieldBool(const CDbRecordset& recordset, const char* name)
{
    return BoolOf(FieldOf(&recordset, name));
}

bool ExecuteSql(CDbConnection& connection, const CString& sql, const CDbParams& params)
{
    try {
        // Any row count is dropped; true means only that the statement did not fail.
        connection.Execute(sql.ToUtf8(), params);
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

std::int64_t InsertAndGetId(CDbConnection& connection, const CString& sql, const CDbParams& params)
{
    try {
        return connection.ExecuteInsert(sql.ToUtf8(), params);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        // Failure gives -1, so a caller must check it before using the value as an id.
        return -1;
    }
}

CString EscapeQuotes(const CString& text)
{
    CString out(text);
    // Each single quote is doubled: it's becomes it''s.
    out.Replace(CString("'"), CString("''"));
    return out;
}

CDbParam QuotedNumber(std::int64_t number)
{
    // The number is passed as text, so 42 becomes the parameter "42".
    return std::to_string(number);
}

bool IsValidDayOfMonth(int day, int month, int year)
{
    // The range checks run before the days-in-month lookup; day 30 in month 2 fails there.
    if (month < 1 || month > 12 || day < 1)
        return false;
    return day <= CDateUtil::DaysInMonth(month, year);
}

CString g_InstallPath;

CString GetInstallPath()
{
    CString path;
    // A missing or unreadable value leaves the path empty.
    RegReadString(kProgramKey, "InstallPath", &path);
    return path;
}

CString JoinTextAndNumber(const CString& text, int number)
{
    // No separator is added: "Item" and 3 give "Item3".
    return CString::Formatted("%s%i", text, number);
}
