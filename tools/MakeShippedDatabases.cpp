// Build step: makes the shipped plan and accounts databases. Each starts as
// an empty file, gets its tables and columns from its table-definition file
// through the program's own schema upgrade, then its starting rows.
// Usage: MakeShippedDatabases <resources folder> <output folder>

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ShippedDatabase {
    const char* file;
    const char* definitions;
    const char* rows;
    const char* tag;
    CDbConnection* connection;
};

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Statements of a rows file: each ends with ";" at the end of a line; lines
// beginning with "--" between statements are comments.
std::vector<std::string> ReadStatements(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw CDbError("cannot read " + path.string());
    std::vector<std::string> statements;
    std::string line, current;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (current.empty() && (t.empty() || t.rfind("--", 0) == 0))
            continue;
        current += (current.empty() ? "" : "\n") + t;
        if (!t.empty() && t.back() == ';') {
            current.pop_back();
            statements.push_back(current);
            current.clear();
        }
    }
    if (!Trim(current).empty())
        throw CDbError("statement without its closing \";\" in " + path.string());
    return statements;
}

void Build(const ShippedDatabase& db, const std::filesystem::path& sources, const std::filesystem::path& out)
{
    std::string path = (out / db.file).string();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    CDbConnection::CreateEmpty(path);
    db.connection->Open(path);
    if (!ApplySchemaFileAt((sources / db.definitions).string(), db.tag))
        throw CDbError(std::string("cannot read ") + db.definitions);
    // The starting rows go in whole or not at all; any failure stops the build.
    CDbTransaction transaction(*db.connection);
    for (const std::string& sql : ReadStatements(sources / db.rows))
        db.connection->Execute(sql);
    transaction.Commit();
    db.connection->Close();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <resources folder> <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path sources(argv[1]);
    std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out);
    const ShippedDatabase databases[] = {
        {"Corvelle.mdb", kMainDefinitionFile, "ShippedPlanRows.sql", kMainDatabaseTag, &g_MainConnection},
        {"Accounts.mdb", kAccountsDefinitionFile, "ShippedAccountsRows.sql", kAccountsDatabaseTag,
         &g_AccountsConnection},
    };
    try {
        for (const ShippedDatabase& db : databases)
            Build(db, sources, out);
    } catch (const CDbError& e) {
        std::fprintf(stderr, "MakeShippedDatabases: %s\n", e.what());
        for (const ShippedDatabase& db : databases)
            std::filesystem::remove(out / db.file);
        return 1;
    }
    return 0;
}
