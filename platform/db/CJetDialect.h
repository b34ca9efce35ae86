#pragma once
// Turns the Jet SQL the system code writes into SQLite SQL. Every
// difference between the two dialects is handled here and nowhere else.

#include <string>

namespace jet {

// Column type words of a Jet table definition as SQLite declarations.
// Text types compare ignoring case, as Jet does; a counter becomes a key
// whose values are never reused.
std::string ColumnDeclaration(const std::string& jetType);

// What a statement becomes. A CREATE TABLE without columns cannot exist in
// SQLite, so it is reported as such and the connection creates the table
// with the first column added to it.
struct Translation {
    std::string sql;
    std::string deferredTable; // set for "CREATE TABLE name" with no columns
    std::string addColumnTable; // set for ALTER TABLE name ADD [COLUMN] ...
    std::string addColumnDefinition; // as it would stand in a CREATE TABLE
};

Translation Translate(const std::string& sql);

} // namespace jet
