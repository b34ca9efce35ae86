#pragma once
// The fixture of the ceremony planners' routine tests: a fresh install of
// the shipped plan and a compact read of what a table holds.

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A save made while the plan refuses one kind of write (INSERT, UPDATE,
// DELETE) to one table, where when (an SQL condition on NEW or OLD) holds.
struct CRefusedSave {
    const char* m_What;
    const char* m_Table;
    const char* m_Save; // names the case in a failure
    std::function<bool()> m_Run;
    std::string m_When = "";
};

class CCeremonyPlanTest : public ::testing::Test {
protected:
    // Every row the query finds, its columns joined by ":" and the rows by
    // ",": "12:0,13:1".
    static std::string Rows(const std::string& sql, const CDbParams& params = {})
    {
        CDbRecordset rows;
        rows.Open(g_MainConnection, sql, params);
        std::string text;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            text += text.empty() ? "" : ",";
            for (size_t i = 0; i < rows.FieldNames().size(); ++i)
                text += (i ? ":" : "") + rows.GetField(rows.FieldNames()[i]).AsText();
        }
        return text;
    }
    static int Insert(const std::string& sql, const CDbParams& params = {})
    {
        return static_cast<int>(g_MainConnection.ExecuteInsert(sql, params));
    }

    // Each save reports its failure and leaves what stored() reads as it was.
    static void ExpectEachRefused(const std::vector<CRefusedSave>& saves, const std::function<std::string()>& stored)
    {
        const std::string before = stored();
        for (const CRefusedSave& save : saves) {
            SCOPED_TRACE(save.m_Save);
            {
                CRefusedWrite refused(g_MainConnection, save.m_What, save.m_Table, save.m_When);
                EXPECT_FALSE(save.m_Run());
            }
            EXPECT_EQ(stored(), before);
        }
    }

    CTestInstall m_Install;
};
