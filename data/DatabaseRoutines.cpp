#include "data/DatabaseRoutines.h"

#include "data/RegistryRoutines.h"
#include "data/CDateUtil.h"

#include <climits>
#include <cmath>

CDbConnection g_MainConnection;
CDbConnection g_AccountsConnection;
CDbRecordsetPtr g_CurrentRecordset;

CDbRecordsetPtr CreateRecordset()
{
    return std::make_shared<CDbRecordset>();
}

namespace {

const CDbValue* CurrentField(const CString& name)
{
    if (!g_CurrentRecordset)
        return nullptr;
    try {
        return &g_CurrentRecordset->GetField(name.ToUtf8());
    } catch (const CDbError&) {
        return nullptr;
    }
}

} // namespace

void OpenRecordsetOn(CDbConnection& connection, CDbRecordsetPtr& recordset, const CString& sql)
{
    if (!recordset)
        recordset = CreateRecordset();
    try {
        recordset->Open(connection, sql.ToUtf8());
    } catch (const CDbError&) {
        recordset->Close();
    }
}

void OpenRecordset(CDbRecordsetPtr& recordset, const CString& sql)
{
    OpenRecordsetOn(g_MainConnection, recordset, sql);
}

void OpenAccountsRecordset(CDbRecordsetPtr& recordset, const CString& sql)
{
    OpenRecordsetOn(g_AccountsConnection, recordset, sql);
}

void SetCurrentRecordset(CDbRecordsetPtr recordset)
{
    g_CurrentRecordset = std::move(recordset);
}

int ReadFieldInt(const CString& name)
{
    const CDbValue* v = CurrentField(name);
    if (!v)
        return 0;
    if (v->type == CDbValue::Real) {
        double d = v->real;
        if (!std::isfinite(d) || d > INT_MAX || d < INT_MIN)
            return 0;
        return static_cast<int>(d);
    }
    std::int64_t i = v->AsInteger();
    if (i > INT_MAX || i < INT_MIN)
        return 0;
    return static_cast<int>(i);
}

float ReadFieldFloat(const CString& name)
{
    const CDbValue* v = CurrentField(name);
    return v ? static_cast<float>(v->AsReal()) : 0.0f;
}

CString ReadFieldString(const CString& name)
{
    const CDbValue* v = CurrentField(name);
    if (!v)
        return CString();
    switch (v->type) {
    case CDbValue::Text: return CString(v->text);
    case CDbValue::Integer: return CString::Formatted("%lld", static_cast<long long>(v->integer));
    case CDbValue::Real: return CString::Formatted("%g", v->real);
    case CDbValue::Null: break;
    }
    return CString();
}

bool ReadFieldBool(const CString& name)
{
    const CDbValue* v = CurrentField(name);
    if (!v)
        return false;
    if (v->type == CDbValue::Text) {
        CString t(v->text);
        return t.CompareNoCase("Yes") == 0 || t.CompareNoCase("True") == 0 || (t.ToInt() != 0);
    }
    return v->AsReal() != 0;
}

bool ExecuteSql(CDbConnection& connection, const CString& sql)
{
    try {
        connection.Execute(sql.ToUtf8());
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

std::int64_t InsertAndGetId(CDbConnection& connection, const CString& sql)
{
    try {
        return connection.ExecuteInsert(sql.ToUtf8());
    } catch (const CDbError&) {
        return -1;
    }
}

CString EscapeQuotes(const CString& text)
{
    CString out(text);
    out.Replace(CString("'"), CString("''"));
    return out;
}

bool IsValidDayOfMonth(int day, int month, int year)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    return day <= CDateUtil::DaysInMonth(month, year);
}

bool HitTestRect(int x, int y, const RECT& rect)
{
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool PointInRect(int x, int y, int left, int top, int width, int height)
{
    return left <= x && x <= left + width && top <= y && y <= top + height;
}

CString g_InstallPath;

CString GetInstallPath()
{
    CString path;
    RegReadString(kProgramKey, "InstallPath", &path);
    return path;
}

CString JoinTextAndNumber(const CString& text, int number)
{
    return CString::Formatted("%s%i", text, number);
}
