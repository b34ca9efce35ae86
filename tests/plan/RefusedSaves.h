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

// A save with one statement it makes refused (CRefusedWrite's what, table
// and when); save returns true when the save reported success.
struct CRefusedSave {
    const char* m_What;
    const char* m_Table;
    std::function<bool()> m_Save;
    std::string m_When = "";
};

// Each save must report failure and leave the plan's state as it was.
inline void ExpectRefusedSavesKeep(const std::vector<CRefusedSave>& saves, const std::function<std::string()>& state)
{
    const std::string before = state();
    for (const CRefusedSave& s : saves) {
        SCOPED_TRACE(std::string(s.m_What) + " " + s.m_Table);
        {
            CRefusedWrite refused(g_MainConnection, s.m_What, s.m_Table, s.m_When);
            EXPECT_FALSE(s.m_Save());
        }
        EXPECT_EQ(state(), before);
    }
}
