#pragma once
// A test's own writes, made to prepare what it tests: they belong to no
// writing routine of the program, and the watch every test program keeps
// (CWritesSeen.h) lets them through because they say so. A test writes its
// own rows through these, never through the bare data routines:
//
//     const int id = static_cast<int>(FixtureInsert(g_MainConnection, "INSERT ..."));
//     FixtureExecute(g_MainConnection, "DELETE FROM Hits");
//
// and a run of other writes (a change of the test's own through
// RunPlanChange) through FixtureWrites.

#include "platform/db/CDbConnection.h"
#include "platform/db/CWritingRoutine.h"
#include "platform/text/CString.h"

#include <cstdint>
#include <string>

// ExecuteSql and InsertAndGetId for the test's own rows: false or -1 when
// the write failed.
bool FixtureSql(CDbConnection& connection, const CString& sql, const CDbParams& params = {});
std::int64_t FixtureInsert(CDbConnection& connection, const CString& sql, const CDbParams& params = {});
// CDbConnection::Execute and ExecuteInsert for them: raising CDbError.
int FixtureExecute(CDbConnection& connection, const std::string& sql, const CDbParams& params = {});
std::int64_t FixtureExecuteInsert(CDbConnection& connection, const std::string& sql, const CDbParams& params = {});

template <class Writes>
auto FixtureWrites(Writes writes)
{
    const CWritingRoutine::Fixture fixture;
    return writes();
}
