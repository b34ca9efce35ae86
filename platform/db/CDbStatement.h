#pragma once
// One prepared statement of the database layer, with its values bound.
// Text that holds more than one statement is refused whole, so a value
// that slipped into the text can never run a second statement.

#include "platform/db/CDbValue.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

class CDbStatement {
public:
    // Raises CDbError when the text is no single statement, fails to
    // prepare, or its "?" do not match the values given.
    CDbStatement(sqlite3* db, const std::string& sql, const CDbParams& params);
    ~CDbStatement();
    CDbStatement(const CDbStatement&) = delete;
    CDbStatement& operator=(const CDbStatement&) = delete;

    // Moves to the next row; false when the statement is done. A failure
    // raises CDbError with the database's message.
    bool Step();
    // Runs the statement to its end.
    void Run();
    // Whether running it may change the database's content (not a read, nor
    // a transaction's control).
    bool Writes() const;

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    CDbValue Column(int column) const;
    // The same into a value already there, whose text keeps its room.
    void ReadColumn(int column, CDbValue& into) const;

private:
    [[noreturn]] void Fail(const std::string& message, int code);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};
