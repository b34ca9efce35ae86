#pragma once
// The plan's Settings table, the one place that reads and writes it: rows
// of (Type, Name, Value1, Value2, Value3) found by their name. It lies in
// the data layer because the shell and the companion read settings too;
// the plan model's routines write them through it, each as a step of
// their own change. Values are kept as text.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <vector>

struct CSettingRow {
    CString m_Type;
    CString m_Name;
    CString m_Value1;
    CString m_Value2;
    CString m_Value3;
};

class CSettingsTable {
public:
    // Every row of the name (and of the type, unless it is empty), in the
    // order stored. Raise CDbError: a change reads and writes in one
    // transaction, and a caller that tells a failure itself sees it.
    static std::vector<CSettingRow> Rows(CDbConnection& plan, const CString& name, const CString& type = CString());
    static std::vector<CSettingRow> RowsOfType(CDbConnection& plan, const CString& type);

    // The same for a screen or a start-up step: a failed read is logged and
    // gives false with no rows, which is not the same as a missing row.
    static bool Read(CDbConnection& plan, const CString& name, std::vector<CSettingRow>& rows,
                     const CString& type = CString());
    // The same on the planner's plan.
    static bool Read(const CString& name, std::vector<CSettingRow>& rows, const CString& type = CString());
    // Value1 of the last row of the name on the planner's plan; `otherwise`
    // when there is none or the read failed.
    static CString LastValue(const CString& name, const CString& otherwise = CString());
    static CString LastValue(CDbConnection& plan, const CString& name, const CString& otherwise = CString());

    // Steps of a change: each raises CDbError when its statement fails.
    // Value1, Value2... of every row of the name (and of the type, unless
    // it is empty) take the values in order; the number of rows changed.
    static int SetValues(CDbConnection& plan, const CString& name, const std::vector<CString>& values,
                         const CString& type = CString());
    // Day, month and year as a dated setting keeps them in Value1 to Value3.
    static std::vector<CString> DateValues(int day, int month, int year);
    // A new row of the type and name with Value1, Value2... in order.
    static void AddRow(CDbConnection& plan, const CString& type, const CString& name,
                       const std::vector<CString>& values);
};
