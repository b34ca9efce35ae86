#pragma once
// The yardstick of the read bars: the rows a list reads, read by bare SQLite
// prepared statements stepped over every column through the C API on the
// plan's own connection, no project code in the loop. Measured in the same
// run as the read, its repetitions shuffled among the read's.

#include "data/DatabaseRoutines.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <vector>

// Steps each statement over all its rows, reading every column as the type
// it holds; how many values were read.
inline long BareSqliteRead(sqlite3* db, const std::vector<std::string>& statements)
{
    long values = 0;
    for (const std::string& sql : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return -1;
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(statement, c));
                    break;
                case SQLITE_BLOB:
                    benchmark::DoNotOptimize(sqlite3_column_blob(statement, c));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(statement, c));
                    break;
                default:
                    break;
                }
                ++values;
            }
        }
        sqlite3_finalize(statement);
    }
    return values;
}

// The bare read of the statements over the plan as a benchmark body.
inline void MeasureBareSqliteRead(benchmark::State& state, const std::vector<std::string>& statements)
{
    long values = 0;
    for (auto _ : state)
        values = BareSqliteRead(g_MainConnection.Handle(), statements);
    if (values <= 0)
        state.SkipWithError("the bare read found no rows");
}
