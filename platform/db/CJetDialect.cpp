#include "platform/db/CJetDialect.h"

#include <algorithm>
#include <cctype>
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

// Reads the words of a statement from left to right: keywords in any case,
// table names plain or in brackets. Each step either matches and moves on,
// or leaves the position where it was.
class CScanner {
public:
    explicit CScanner(const std::string& text, size_t pos = 0) : m_text(text), m_pos(pos) {}

    // Spaces, tabs and line ends.
    bool SkipSpace()
    {
        size_t start = m_pos;
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
            ++m_pos;
        return m_pos > start;
    }
    // The keyword in any case, ending where a word ends.
    bool Keyword(const char* word)
    {
        size_t n = std::char_traits<char>::length(word);
        if (m_text.size() - m_pos < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (std::toupper(static_cast<unsigned char>(m_text[m_pos + i])) != word[i])
                return false;
        if (m_pos + n < m_text.size() && IsWordChar(m_text[m_pos + n]))
            return false;
        m_pos += n;
        return true;
    }
    // A keyword followed by at least one space.
    bool KeywordThenSpace(const char* word)
    {
        size_t start = m_pos;
        if (Keyword(word) && SkipSpace())
            return true;
        m_pos = start;
        return false;
    }
    bool Char(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // "[any name]" or a run of letters, digits and underscores.
    bool Name(std::string& name)
    {
        size_t start = m_pos;
        if (Char('[')) {
            size_t close = m_text.find(']', m_pos);
            if (close == std::string::npos || close == m_pos) {
                m_pos = start;
                return false;
            }
            m_pos = close + 1;
        } else {
            while (m_pos < m_text.size() && IsWordChar(m_text[m_pos]))
                ++m_pos;
            if (m_pos == start)
                return false;
        }
        name = m_text.substr(start, m_pos - start);
        return true;
    }
    // A run of anything but spaces.
    bool Token()
    {
        size_t start = m_pos;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
            ++m_pos;
        return m_pos > start;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    size_t Pos() const { return m_pos; }
    std::string Rest() const { return m_text.substr(m_pos); }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
    static bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    const std::string& m_text;
    size_t m_pos;
};

// "CREATE TABLE name" or "ALTER TABLE name" with the space after the name
// left unread; false when the text does not start so.
bool TableStatement(CScanner& scan, const char* verb, std::string& table)
{
    scan.SkipSpace();
    return scan.KeywordThenSpace(verb) && scan.KeywordThenSpace("TABLE") && scan.Name(table);
}

// Removes "PRIMARY KEY", with a "CONSTRAINT name" before it, wherever it
// stands in the words after a counter's type.
std::string WithoutPrimaryKey(const std::string& words)
{
    for (size_t at = 0; at < words.size(); ++at) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(words[at - 1])))
            continue;
        size_t end;
        CScanner named(words, at);
        CScanner plain(words, at);
        if (named.KeywordThenSpace("CONSTRAINT") && named.Token() && named.SkipSpace() &&
            named.KeywordThenSpace("PRIMARY") && named.Keyword("KEY"))
            end = named.Pos();
        else if (plain.KeywordThenSpace("PRIMARY") && plain.Keyword("KEY"))
            end = plain.Pos();
        else
            continue;
        return Trim(words.substr(0, at) + words.substr(end));
    }
    return words;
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
        rest = WithoutPrimaryKey(rest);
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
    std::string table;

    CScanner del(s);
    del.SkipSpace();
    if (del.KeywordThenSpace("DELETE") && del.Char('*') && del.SkipSpace() && del.KeywordThenSpace("FROM")) {
        out.sql = "DELETE FROM " + del.Rest();
        return out;
    }

    CScanner create(s);
    if (TableStatement(create, "CREATE", table)) {
        create.SkipSpace();
        if (create.AtEnd()) {
            out.deferredTable = table;
            return out;
        }
        // The column list runs to the last closing bracket, which ends the text.
        size_t close = s.find_last_not_of(" \t\r\n\f\v");
        if (create.Char('(') && s[close] == ')' && close >= create.Pos()) {
            std::string cols;
            for (const auto& def : SplitTopLevel(s.substr(create.Pos(), close - create.Pos()))) {
                if (!cols.empty())
                    cols += ", ";
                std::string upper = Upper(def);
                // Table constraints pass through as they are.
                if (upper.rfind("CONSTRAINT", 0) == 0 || upper.rfind("PRIMARY KEY", 0) == 0)
                    cols += def;
                else
                    cols += ColumnDefinition(def);
            }
            out.sql = "CREATE TABLE " + table + " (" + cols + ")";
            return out;
        }
    }

    CScanner alter(s);
    if (TableStatement(alter, "ALTER", table) && alter.SkipSpace() && alter.KeywordThenSpace("ADD")) {
        alter.KeywordThenSpace("COLUMN");
        if (!alter.AtEnd()) {
            out.addColumnTable = table;
            out.addColumnDefinition = ColumnDefinition(alter.Rest());
            // SQLite cannot add a key column to a table that exists; it becomes
            // a plain whole-number column there.
            std::string column = out.addColumnDefinition;
            const std::string key = "INTEGER PRIMARY KEY AUTOINCREMENT";
            for (size_t at = column.find(key); at != std::string::npos; at = column.find(key, at + 7))
                column.replace(at, key.size(), "INTEGER");
            out.sql = "ALTER TABLE " + out.addColumnTable + " ADD COLUMN " + column;
            return out;
        }
    }

    out.sql = s;
    return out;
}

} // namespace jet
