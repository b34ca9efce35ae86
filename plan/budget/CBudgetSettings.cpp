#include "plan/budget/CBudgetSettings.h"

#include "plan/PlanChange.h"

#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"

#include <charconv>
#include <string>

namespace {

// Value1 of the last row the query returns. Throws CDbError.
bool LastValue(const char* sql, CString& value, const CDbParams& params = {})
{
    CDbRecordset recordset;
    recordset.Open(g_MainConnection, sql, params);
    bool found = false;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        const CDbValue& field = recordset.GetField("Value1");
        value = field.type == CDbValue::Text ? CString(field.text)
                : field.IsNull()             ? CString()
                                             : CString::Formatted("%lld", static_cast<long long>(field.AsInteger()));
        found = true;
    }
    return found;
}

// The value a literal of the caller's statement spells: 'text' (quotes
// doubled inside), a number, or NULL. Anything else fails the change.
CDbParam LiteralValue(const CString& literal)
{
    const std::string text = literal.ToUtf8();
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
        CString inner(text.substr(1, text.size() - 2));
        inner.Replace("''", "'");
        return inner;
    }
    if (literal.CompareNoCase("NULL") == 0)
        return nullptr;
    long long whole = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size())
        return whole;
    double real = 0;
    auto [realEnd, realError] = std::from_chars(text.data(), text.data() + text.size(), real);
    if (realError == std::errc() && realEnd == text.data() + text.size())
        return real;
    throw CDbError("no literal: " + text);
}

void StoreValueIn(CDbConnection& plan, const CString& name, const CDbParam& value)
{
    if (plan.Execute("UPDATE Settings SET Value1=? WHERE Name=?", {value, name}) > 0)
        return;
    plan.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', ?, ?)", {name, value});
}

} // namespace

bool CBudgetSettings::ReadWhole(const CString& name, std::int64_t& value)
{
    CString text;
    try {
        if (!LastValue("SELECT * FROM Settings WHERE Name=?", text, {name}))
            return false;
    } catch (const CDbError&) {
        return false;
    }
    value = CMoney::ParseWhole(text);
    return true;
}

CString CBudgetSettings::ReadViewMode()
{
    CString text;
    try {
        LastValue("SELECT * FROM Settings WHERE Type='COSTS' AND Name='ViewMode'", text);
    } catch (const CDbError&) {
        return "1";
    }
    return text;
}

bool CBudgetSettings::Store(const CString& name, const CString& literal)
{
    return RunPlanChange([&](CDbConnection& plan) { StoreIn(plan, name, literal); });
}

void CBudgetSettings::StoreIn(CDbConnection& plan, const CString& name, const CString& literal)
{
    StoreValueIn(plan, name, LiteralValue(literal));
}

bool CBudgetSettings::StoreOverall(std::int64_t total)
{
    return RunPlanChange([&](CDbConnection& plan) { StoreOverallIn(plan, total); });
}

void CBudgetSettings::StoreOverallIn(CDbConnection& plan, std::int64_t total)
{
    StoreValueIn(plan, "OverallBudget", CMoney::Format(total));
}

bool CBudgetSettings::SetOverallBudget(const CString& typed)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE Settings SET Value1=? WHERE Name='OverallBudget'", {typed});
        plan.Execute("UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
    });
}

int CBudgetSettings::StoreViewMode(int mode)
{
    int changed = 0;
    if (!RunPlanChange([&](CDbConnection& plan) {
            changed = plan.Execute("UPDATE Settings SET Value1=? WHERE Type='COSTS' AND Name='ViewMode'",
                                   {QuotedNumber(mode)});
        }))
        return -1;
    return changed;
}
