/*
 * Finds every function in the listed source files that writes to the database, either directly or
 * through the functions it calls, and classifies each one as public or not, and as a step or a
 * whole change. Each file is read and stripped by CodeOnly, then cut into definitions by
 * Definitions, and CallsIn lists the calls in each body. WritesDirectly's patterns mark the direct
 * writers, and the mark then spreads to their callers until a pass adds none. DeclaredPublic looks
 * up a member's access in the class headers of its file's folder.
 */
#include "CWritingRoutines.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code without comments, and with the insides of text and character
// literals blanked, so that a brace or a call in them is not taken as code.
std::string CodeOnly(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '#' that starts an output line begins a directive. A backslash skips the next
        // character, so a continued line is dropped along with it, and one newline is left in its
        // place.
        if (c == '#' && (code.empty() || code.back() == '\n')) {
            // A preprocessor line is no code of a definition.
            while (i < text.size() && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            code += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            code += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'))
                ++i;
            // A block comment leaves nothing behind: i ends on the closing '/', which the loop's
            // ++i steps past.
            ++i;
        } else if (c == '"' || c == '\'') {
            // Only the two quotes are kept, so "{" becomes "" and a brace or call inside a literal
            // is never seen; an escaped quote is stepped over rather than ending the literal.
            code += c;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
            code += c;
        } else {
            code += c;
        }
    }
    return code;
}

struct CDefinition {
    std::string m_Name;
    std::string m_Class; // empty for a free function
    std::string m_Header;
    std::string m_Body;
    bool m_Local = false; // in an unnamed namespace, or static
};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The end of the block whose "{" stands at open: the place after its "}".
size_t BlockEnd(const std::string& code, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth == 0)
            return i + 1;
    }
    return code.size();
}

// The function definitions of a file, through its namespaces.
std::vector<CDefinition> Definitions(const std::string& code)
{
    static const std::regex name(R"(([A-Za-z_~][\w]*(?:::[A-Za-z_~]\w*)*)\s*\()");
    std::vector<CDefinition> definitions;
    // Holds one entry per open namespace, true for an unnamed one. Every other block is jumped
    // over whole, so each '}' the loop itself meets closes a namespace.
    std::vector<bool> unnamed; // the namespaces the scan is in
    size_t start = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') {
            start = i + 1;
        } else if (c == '}') {
            if (!unnamed.empty())
                unnamed.pop_back();
            start = i + 1;
        } else if (c == '{') {
            const std::string header = Trimmed(code.substr(start, i - start));
            // In "void F(std::vector<int> v = {}) {" the first '{' comes after one '(' and no ')',
            // so its block is skipped while start stays put, and the header grows to the brace of
            // the real body.
            if (std::count(header.begin(), header.end(), '(') > std::count(header.begin(), header.end(), ')')) {
                // A brace inside the parameters (a default "= {}") belongs to the header.
                i = BlockEnd(code, i) - 1;
                continue;
            }
            if (header.rfind("namespace", 0) == 0 || header.rfind("extern \"", 0) == 0) {
                // For "namespace {" nothing follows the nine letters of the keyword, so the entry
                // is true.
                unnamed.push_back(Trimmed(header.substr(9)).empty());
                start = i + 1;
                continue;
            }
            const size_t end = BlockEnd(code, i);
            std::smatch match;
            // The first '=' must come after the first '(' (npos counts as after), so "auto f =
            // [](int) {" is not taken as a definition. The first name in the header that is
            // followed by '(' becomes the function's name.
            if (header.find('(') != std::string::npos && header.find('=') > header.find('(') &&
                std::regex_search(header, match, name)) {
                CDefinition definition;
                const std::string qualified = match[1];
                const size_t colons = qualified.rfind("::");
                definition.m_Name = qualified;
                if (colons != std::string::npos)
                    definition.m_Class = qualified.substr(0, colons);
                definition.m_Header = header;
                definition.m_Body = code.substr(i, end - i);
                definition.m_Local = (!unnamed.empty() && unnamed.back()) ||
                                     (definition.m_Class.empty() && header.rfind("static ", 0) == 0);
                definitions.push_back(std::move(definition));
            }
            // Any other block, a class body included, is skipped whole, so member functions
            // defined inside a class are never listed.
            i = end - 1;
            start = end;
        }
    }
    return definitions;
}

// The functions a body calls: by qualified name ("C::Store"), and by plain
// name where no object or class stands before it ("Store", not "x.Store").
struct CCalls {
    std::set<std::string> m_Qualified;
    std::set<std::string> m_Plain;
};

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

CCalls CallsIn(const std::string& body)
{
    CCalls calls;
    for (size_t i = 0; i < body.size();) {
        if (!IsWordChar(body[i]) || std::isdigit(static_cast<unsigned char>(body[i]))) {
            ++i;
            continue;
        }
        const size_t start = i;
        // A name runs on through "::", so "CGuest::Store" is read as one qualified name; a name
        // not followed by '(' is no call, and i is already past it.
        while (i < body.size() && (IsWordChar(body[i]) || (body[i] == ':' && i + 1 < body.size() && body[i + 1] == ':')))
            i += body[i] == ':' ? 2 : 1;
        size_t next = i;
        while (next < body.size() && std::isspace(static_cast<unsigned char>(body[next])))
            ++next;
        if (next >= body.size() || body[next] != '(')
            continue;
        const std::string name = body.substr(start, i - start);
        const char before = start > 0 ? body[start - 1] : ' ';
        // A plain name after '.' or '>' is called on an object (x.Store, p->Store) and is dropped;
        // qualified names are kept whatever stands before them.
        if (name.find("::") != std::string::npos)
            calls.m_Qualified.insert(name);
        else if (before != '.' && before != '>')
            calls.m_Plain.insert(name);
    }
    return calls;
}

// The access of a member as its class's header declares it; true (public)
// when the declaration is not found.
bool DeclaredPublic(const std::string& folder, const std::string& className, const std::string& method)
{
    namespace fs = std::filesystem;
    // Matches "class Name ... {" with no ';' in between, so a forward declaration is passed over
    // and "class Name : public Base {" is found.
    const std::regex opening("\\b(class|struct)\\s+" + className + "\\b[^;]*\\{");
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".h")
            continue;
        const std::string code = CodeOnly(ReadAll(entry.path().string()));
        std::smatch match;
        if (!std::regex_search(code, match, opening))
            continue;
        const size_t open = static_cast<size_t>(match.position(0) + match.length(0)) - 1;
        const std::string body = code.substr(open, BlockEnd(code, open) - open);
        // Access starts as the default, public for a struct and private for a class. Each
        // specifier met in order changes it, and the first "method(" found returns the access in
        // force.
        bool isPublic = match[1] == "struct";
        const std::regex token(R"(\b(public|private|protected)\s*:|\b)" + method + R"(\s*\()");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), token); it != std::sregex_iterator(); ++it) {
            if ((*it)[1].matched)
                isPublic = (*it)[1] == "public";
            else
                return isPublic;
        }
    }
    // If no header in the folder declares the method, it counts as public. Headers are visited in
    // directory order, which std::filesystem leaves unspecified.
    return true;
}

} // namespace

bool CWritingRoutines::WritesDirectly(const std::string& code)
{
    static const std::regex writes(
        R"(\.Execute\s*\(|\.ExecuteInsert\s*\(|\bExecuteSql\s*\(|\bInsertAndGetId\s*\(|\bRunPlanChange\s*\(|\bCDbTransaction\b|\bBeginTrans\s*\()");
    // The search runs with comments and literals blanked, so a call that appears only in a comment
    // or a string does not count.
    return std::regex_search(CodeOnly(code), writes);
}

CWritingRoutines::CWritingRoutines(const std::string& sourceFolder, const std::vector<std::string>& files)
{
    struct CFound {
        CDefinition m_Definition;
        std::string m_File;
        CCalls m_Calls;
        bool m_Writes = false;
    };
    std::vector<CFound> found;
    for (const std::string& file : files)
        for (CDefinition& definition : Definitions(CodeOnly(ReadAll(sourceFolder + "/" + file)))) {
            CCalls calls = CallsIn(definition.m_Body);
            found.push_back({std::move(definition), file, std::move(calls), false});
        }
    for (CFound& f : found)
        f.m_Writes = WritesDirectly(f.m_Definition.m_Body);
    // Whatever calls a writer writes, until nothing more is found.
    for (bool more = true; more;) {
        more = false;
        for (CFound& f : found) {
            if (f.m_Writes)
                continue;
            for (const CFound& writer : found) {
                if (!writer.m_Writes)
                    continue;
                const CDefinition& w = writer.m_Definition;
                const CCalls& calls = f.m_Calls;
                // A member writer counts when it is called by its full qualified name, or by its
                // plain name from a member of the same class. A free writer counts by plain name
                // when it is in the same file or is not local.
                const bool calledAsMember =
                    !w.m_Class.empty() &&
                    (calls.m_Qualified.count(w.m_Name) ||
                     (w.m_Class == f.m_Definition.m_Class && calls.m_Plain.count(w.m_Name.substr(w.m_Class.size() + 2))));
                const bool calledFree =
                    w.m_Class.empty() && (writer.m_File == f.m_File || !w.m_Local) && calls.m_Plain.count(w.m_Name);
                if (calledAsMember || calledFree) {
                    f.m_Writes = more = true;
                    break;
                }
            }
        }
    }
    // These are signs that a routine makes or guards its own change: a transaction, a one-call
    // write helper, or a catch.
    static const std::regex ownChange(R"(\bRunPlanChange\b|\bCDbTransaction\b|\bExecuteSql\b|\bInsertAndGetId\b|\bcatch\b|\bBeginTrans\b)");
    for (const CFound& f : found) {
        if (!f.m_Writes)
            continue;
        const CDefinition& d = f.m_Definition;
        CWritingRoutine routine;
        routine.m_Name = d.m_Name;
        routine.m_File = f.m_File;
        // Local definitions are never public. Otherwise a free function always is, and a member is
        // looked up in the headers beside its source file.
        routine.m_Public =
            !d.m_Local && (d.m_Class.empty() ||
                           DeclaredPublic((std::filesystem::path(sourceFolder) / f.m_File).parent_path().string(),
                                          d.m_Class, d.m_Name.substr(d.m_Class.size() + 2)));
        // A step takes a caller's CDbConnection& and opens no change of its own; Changes leaves
        // steps out, while AllPublic keeps them.
        routine.m_Step = d.m_Header.find("CDbConnection&") != std::string::npos && !std::regex_search(d.m_Body, ownChange);
        m_Writers.push_back(routine);
    }
}

std::set<std::string> CWritingRoutines::Changes() const
{
    std::set<std::string> names;
    for (const CWritingRoutine& routine : m_Writers)
        if (routine.m_Public && !routine.m_Step)
            names.insert(routine.m_Name);
    return names;
}

std::set<std::string> CWritingRoutines::AllPublic() const
{
    std::set<std::string> names;
    for (const CWritingRoutine& routine : m_Writers)
        if (routine.m_Public)
            names.insert(routine.m_Name);
    return names;
}
