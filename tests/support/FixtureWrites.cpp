/*
 * Each wrapper makes its one database call through FixtureWrites, so the write happens while a
 * CWritingRoutine::Fixture lives, and it hands back the call's own result.
 */
#include "FixtureWrites.h"

#include "data/DatabaseRoutines.h"

bool FixtureSql(CDbConnection& connection, const CString& sql, const CDbParams& params)
{
    return FixtureWrites([&] { return ExecuteSql(connection, sql, params); });
}

std::int64_t FixtureInsert(CDbConnection& connection, const CString& sql, const CDbParams& params)
{
    return FixtureWrites([&] { return InsertAndGetId(connection, sql, params); });
}

int FixtureExecute(CDbConnection& connection, const std::string& sql, const CDbParams& params)
{
    return FixtureWrites([&] { return connection.Execute(sql, params); });
}

std::int64_t FixtureExecuteInsert(CDbConnection& connection, const std::string& sql, const CDbParams& params)
{
    return FixtureWrites([&] { return connection.ExecuteInsert(sql, params); });
}
