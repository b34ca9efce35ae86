#pragma once
// The fixture of the ceremony planners' routine tests: a fresh install of
// the shipped plan and a compact read of what a table holds.

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "RefusedSaves.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        return static_cast<int>(FixtureExecuteInsert(g_MainConnection, sql, params));
    }

    CTestInstall m_Install;
};
