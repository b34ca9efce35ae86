#pragma once
// What the plan model's direct tests share: a value read back from the
// plan, and a table of saves each run once with one of its writes refused.

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The first column of the first row; "(none)" for no row or NULL.
inline std::string PlanValue(const std::string& sql, const CDbParams& params = {})
{
    CDbRecordset row;
    row.Open(g_MainConnection, "SELECT (" + sql + ") AS v", params);
    const CDbValue& v = row.GetField("v");
    return v.IsNull() ? "(none)" : v.AsText();
}

// A save made while the plan refuses one kind of write (INSERT, UPDATE,
// DELETE) to one table, where when (an SQL condition on NEW or OLD) holds.
struct CRefusedSave {
    const char* m_What;
    const char* m_Table;
    const char* m_Save; // names the case in a failure
    std::function<bool()> m_Run;
    std::string m_When = "";
};

// Each save reports its failure and leaves what stored() reads as it was.
inline void ExpectEachRefused(const std::vector<CRefusedSave>& saves, const std::function<std::string()>& stored)
{
    const std::string before = stored();
    for (const CRefusedSave& save : saves) {
        SCOPED_TRACE(std::string(save.m_Save) + ": " + save.m_What + " " + save.m_Table + " refused");
        {
            CRefusedWrite refused(g_MainConnection, save.m_What, save.m_Table, save.m_When);
            EXPECT_FALSE(save.m_Run());
        }
        EXPECT_EQ(stored(), before);
    }
}
