// Build step: makes the shipped plan and accounts databases.
// Usage: MakeShippedDatabases <definitions folder> <output folder>

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <definitions folder> <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out);
    for (const char* name : {"Corvelle.mdb", "Accounts.mdb"}) {
        std::string path = (out / name).string();
        std::error_code ec;
        std::filesystem::remove(path, ec);
        try {
            CDbConnection::CreateEmpty(path);
        } catch (const CDbError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    return 0;
}
