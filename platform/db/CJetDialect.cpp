#include "platform/db/CJetDialect.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

namespace jet {

namespace {

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r\n;");
    return s.substr(b, e - b + 1);
}

// Splits "a TEXT(50), b AUTOINCREMENT(1,1)" at the commas outside brackets
// and quotes.
std::vector<std::string> SplitTopLevel(const std::string& s)
{
    std::vector<std::string> parts;
    int depth = 0;
    char quote = 0;
    std::string cur;
    for (char c : s) {
        if (quote) {
            cur += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(Trim(cur));
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!Trim(cur).empty())
        parts.push_back(Trim(cur));
    return parts;
}

// Splits a column definition into its name and the rest.
void SplitName(const std::string& def, std::string& name, std::string& rest)
{
    std::string d = Trim(def);
    size_t end;
    if (!d.empty() && d[0] == '[') {
        end = d.find(']');
        end = end == std::string::npos ? d.size() : end + 1;
    } else {
        end = d.find_first_of(" \t");
        if (end == std::string::npos)
            end = d.size();
    }
    name = d.substr(0, end);
    rest = end < d.size() ? Trim(d.substr(end)) : std::string();
}

std::string ColumnDefinition(const std::string& def)
{
    std::string name, rest;
    SplitName(def, name, rest);
    return name + " " + ColumnDeclaration(rest);
}

} // namespace

std::string ColumnDeclaration(const std::string& jetType)
{
    std::string t = Trim(jetType);
    // The type word, with any bracketed arguments such as (50) or (1,1).
    size_t end = 0;
    while (end < t.size() && (std::isalnum(static_cast<unsigned char>(t[end])) || t[end] == '_'))
        ++end;
    std::string word = Upper(t.substr(0, end));
    size_t after = end;
    while (after < t.size() && t[after] == ' ')
        ++after;
    if (after < t.size() && t[after] == '(') {
        size_t close = t.find(')', after);
        after = close == std::string::npos ? t.size() : close + 1;
    }
    std::string rest = after < t.size() ? Trim(t.substr(after)) : std::string();

    if (word == "COUNTER" || word == "AUTOINCREMENT" || word == "IDENTITY") {
        static const std::regex pk(R"((CONSTRAINT\s+\S+\s+)?PRIMARY\s+KEY)", std::regex::icase);
        rest = Trim(std::regex_replace(rest, pk, ""));
        return "INTEGER PRIMARY KEY AUTOINCREMENT" + (rest.empty() ? "" : " " + rest);
    }
    std::string decl;
    if (word == "TEXT" || word == "MEMO" || word == "LONGTEXT" || word == "VARCHAR" || word == "CHAR" ||
        word == "STRING" || word == "NOTE" || word == "LONGCHAR")
        decl = "TEXT COLLATE NOCASE";
    else if (word == "LONG" || word == "INTEGER" || word == "INT" || word == "SHORT" || word == "SMALLINT" ||
             word == "BYTE" || word == "YESNO" || word == "BIT" || word == "LOGICAL" || word == "BOOLEAN")
        decl = "INTEGER";
    else if (word == "NUMBER" || word == "NUMERIC" || word == "DECIMAL")
        decl = "NUMERIC";
    else if (word == "SINGLE" || word == "DOUBLE" || word == "FLOAT" || word == "REAL" || word == "CURRENCY" ||
             word == "MONEY")
        decl = "REAL";
    else if (word == "DATETIME" || word == "DATE" || word == "TIME")
        decl = "TEXT";
    else if (word.empty())
        decl = "";
    else
        decl = word;
    return rest.empty() ? decl : decl + " " + rest;
}

Translation Translate(const std::string& sql)
{
    Translation out;
    std::string s = Trim(sql);

    static const std::regex deleteStar(R"(^\s*DELETE\s+\*\s+FROM\s+)", std::regex::icase);
    if (std::regex_search(s, deleteStar)) {
        out.sql = std::regex_replace(s, deleteStar, "DELETE FROM ", std::regex_constants::format_first_only);
        return out;
    }

    static const std::regex createBare(R"(^\s*CREATE\s+TABLE\s+(\[[^\]]+\]|\w+)\s*$)", std::regex::icase);
    std::smatch m;
    if (std::regex_match(s, m, createBare)) {
        out.deferredTable = m[1].str();
        return out;
    }

    static const std::regex createCols(R"(^\s*CREATE\s+TABLE\s+(\[[^\]]+\]|\w+)\s*\(([\s\S]*)\)\s*$)", std::regex::icase);
    if (std::regex_match(s, m, createCols)) {
        std::string cols;
        for (const auto& def : SplitTopLevel(m[2].str())) {
            if (!cols.empty())
                cols += ", ";
            std::string upper = Upper(def);
            // Table constraints pass through as they are.
            if (upper.rfind("CONSTRAINT", 0) == 0 || upper.rfind("PRIMARY KEY", 0) == 0)
                cols += def;
            else
                cols += ColumnDefinition(def);
        }
        out.sql = "CREATE TABLE " + m[1].str() + " (" + cols + ")";
        return out;
    }

    static const std::regex alterAdd(R"(^\s*ALTER\s+TABLE\s+(\[[^\]]+\]|\w+)\s+ADD\s+(?:COLUMN\s+)?([\s\S]+)$)",
                                     std::regex::icase);
    if (std::regex_match(s, m, alterAdd)) {
        out.addColumnTable = m[1].str();
        out.addColumnDefinition = ColumnDefinition(m[2].str());
        // SQLite cannot add a key column to a table that exists; it becomes
        // a plain whole-number column there.
        static const std::regex key(R"(INTEGER PRIMARY KEY AUTOINCREMENT)");
        out.sql = "ALTER TABLE " + out.addColumnTable + " ADD COLUMN " +
                  std::regex_replace(out.addColumnDefinition, key, "INTEGER");
        return out;
    }

    out.sql = s;
    return out;
}

} // namespace jet
