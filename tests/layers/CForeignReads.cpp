/*
 * Finds SELECT statements in C++ source text that name tables owned by a different subsystem, and
 * gives tests the table-owner maps to check against. Literals breaks the source into string
 * literals, each with its line number and a flag for whether its statement ends after it. InSource
 * joins the literals of one statement and matches the names after FROM and JOIN. TablesWrittenIn
 * matches write statements and literals that are a table name on their own. Both look names up
 * without regard to case through TablesByLowerName, an index built once from PlanFolderOfTable,
 * and turn a table's plan folder into a subsystem with SubsystemOfPlanFolder.
 */
#include "CForeignReads.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace {

// One string literal's characters, with each backslash dropped and the character after it kept as
// written, and the line the literal starts on. InSource uses the flag to find where a statement's
// literals stop.
struct CLiteral {
    std::string m_Text;
    int m_Line = 0;
    bool m_EndsStatement = false; // a ';' follows before the next literal
};

bool IsNameChar(char c)
{
    // The cast keeps negative char values out of isalnum, which accepts only unsigned char values
    // and EOF.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The string literals of C++ source, comments and character literals
// passed over, each with its line and whether its statement ends after it.
std::vector<CLiteral> Literals(const std::string& source)
{
    std::vector<CLiteral> literals;
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // At the last character, next is '\0', so a trailing '/' is never read past the end.
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < source.size() && source[i] != '\n')
                ++i;
            // Steps back onto the newline so that the loop's increment lands on it and the line is
            // counted.
            --i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
                line += source[i] == '\n';
            // Leaves i on the closing '/', which the loop's increment then steps over.
            ++i;
        } else if (c == ';') {
            // A ';' before the first literal has nothing to mark; later ones mark the latest
            // literal, even if several literals came in between.
            if (!literals.empty())
                literals.back().m_EndsStatement = true;
        } else if (c == '\'' && !(i > 0 && IsNameChar(source[i - 1]))) {
            // A quote after a name character, as in the digit separator of 1'000, opens no
            // character literal. Inside one, a backslash skips the next character, so '\'' closes
            // correctly and '"' never starts a string.
            for (++i; i < source.size() && source[i] != '\''; ++i)
                i += source[i] == '\\';
        } else if (c == '"' && i > 0 && source[i - 1] == 'R' && !(i > 1 && IsNameChar(source[i - 2]))) {
            // A raw literal: R"delimiter(...)delimiter".
            const size_t open = source.find('(', i);
            // With no '(' after the quote, scanning stops and only the literals found so far are
            // returned.
            if (open == std::string::npos)
                break;
            // For R"x(a)x" the delimiter is x, so close is )x" and the text kept is a.
            const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
            const size_t end = source.find(close, open);
            if (end == std::string::npos)
                break;
            literals.push_back({source.substr(open + 1, end - open - 1), line, false});
            // Counting the newlines inside the raw literal keeps the line numbers of later
            // literals right.
            line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                                source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            // Leaves i on the closing quote, so the loop's increment moves past it.
            i = end + close.size() - 1;
        } else if (c == '"') {
            CLiteral literal;
            literal.m_Line = line;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                // A backslash is dropped and the next character kept as it is, so the literal
                // "a\"b" gives a"b and \n gives n. An unclosed literal runs to the end of the
                // source.
                if (source[i] == '\\' && i + 1 < source.size())
                    ++i;
                literal.m_Text += source[i];
            }
            literals.push_back(literal);
        }
    }
    return literals;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The plan's tables by their names in lower case (SQL names ignore case).
const std::map<std::string, std::string>& TablesByLowerName()
{
    // Built once, on first use. For example, "settings" maps to "Settings", so SQL written in any
    // case finds the plan's spelling.
    static const std::map<std::string, std::string> tables = [] {
        std::map<std::string, std::string> byName;
        for (const auto& [table, folder] : CForeignReads::PlanFolderOfTable())
            byName.emplace(Lower(table), table);
        return byName;
    }();
    return tables;
}

} // namespace

const std::map<std::string, std::string>& CForeignReads::PlanFolderOfTable()
{
    // The four tables mapped to "" are the data layer's; their reads are reported under that name
    // instead of a plan folder.
    static const std::map<std::string, std::string> owners = {
        {"Settings", ""},
        {"Help", ""},
        {"CrashLog", ""},
        {"Hits", ""},
        {"Families", "guests"},
        {"Guests", "guests"},
        {"DietaryCategories", "diets"},
        {"DietGuests", "diets"},
        {"WeddingPartyBrideGuestsCategories", "weddingparty"},
        {"WeddingPartyGroomGuestsCategories", "weddingparty"},
        {"WeddingPartyBrideGuests", "weddingparty"},
        {"WeddingPartyGroomGuests", "weddingparty"},
        {"CheckListItems", "checklist"},
        {"CostCategories", "budget"},
        {"Costs", "budget"},
        {"SubCosts", "budget"},
        {"CateringItems", "catering"},
        {"SeatingPlanTables", "seating"},
        {"SeatingPlanSeats", "seating"},
        {"ServiceMusicSongCategories", "ceremony"},
        {"ServiceMusicSongs", "ceremony"},
        {"ReceptionMusicSongCategories", "ceremony"},
        {"ReceptionMusicSongs", "ceremony"},
        {"OrderOfService", "ceremony"},
        {"Vows", "ceremony"},
        {"ReceptionItineraryItems", "ceremony"},
        {"ReceptionItineraryDescriptions", "ceremony"},
        {"HoneymoonItineraryItems", "ceremony"},
        {"ServicesAddresses", "addressbook"},
        {"DocumentCategories", "documents"},
        {"Documents", "documents"},
        {"AllSeeingEyeEntries", "online"},
        {"Articles", "online"},
    };
    return owners;
}

std::string CForeignReads::SubsystemOfPlanFolder(const std::string& planFolder)
{
    // Several plan folders can serve one subsystem: diets and weddingparty both serve guests.
    static const std::map<std::string, std::string> subsystems = {
        {"guests", "guests"},       {"diets", "guests"},          {"weddingparty", "guests"},
        {"checklist", "summary"},   {"summary", "summary"},       {"budget", "budget"},
        {"catering", "catering"},   {"seating", "seating"},       {"ceremony", "ceremony"},
        {"addressbook", "suppliers"}, {"documents", "suppliers"}, {"suppliers", "suppliers"},
        {"online", "online"},
    };
    auto subsystem = subsystems.find(planFolder);
    // An unknown folder, and the data layer's "", give "", which never equals a nonempty subsystem
    // name.
    return subsystem == subsystems.end() ? std::string() : subsystem->second;
}

std::vector<std::string> CForeignReads::TablesDefinedIn(const std::string& definitions)
{
    std::vector<std::string> tables;
    // A line such as |TABLE| Guests| yields Guests; the space after the second bar is optional.
    static const std::regex table(R"(\|TABLE\|\s*(\w+)\|)");
    for (auto match = std::sregex_iterator(definitions.begin(), definitions.end(), table);
         match != std::sregex_iterator(); ++match)
        tables.push_back((*match)[1]);
    return tables;
}

std::vector<std::string> CForeignReads::InSource(const std::string& subsystem, const std::string& source)
{
    // The literal must begin with select followed by whitespace, so "Please select a guest from
    // the list below" is not taken as a statement.
    static const std::regex select(R"(^\s*select\s)", std::regex::icase);
    // Only word characters are matched, so a name filled in at run time, as in FROM %s, produces
    // no match.
    static const std::regex named(R"(\b(?:from|join)\s+(\w+))", std::regex::icase);
    std::vector<std::string> faults;
    const std::vector<CLiteral> literals = Literals(source);
    for (size_t i = 0; i < literals.size(); ++i) {
        if (!std::regex_search(literals[i].m_Text, select))
            continue;
        std::string statement;
        size_t last = i;
        // Literals are joined with no separator, so "FROM " + "CheckListItems" reads as FROM
        // CheckListItems. If no ';' follows, the statement runs to the last literal.
        for (; last < literals.size(); ++last) {
            statement += literals[last].m_Text;
            if (literals[last].m_EndsStatement)
                break;
        }
        for (auto match = std::sregex_iterator(statement.begin(), statement.end(), named);
             match != std::sregex_iterator(); ++match) {
            // Names that are not plan tables, such as subqueries' aliases, are skipped.
            auto table = TablesByLowerName().find(Lower((*match)[1]));
            if (table == TablesByLowerName().end())
                continue;
            const std::string& planFolder = PlanFolderOfTable().at(table->second);
            const std::string owner = SubsystemOfPlanFolder(planFolder);
            // Each occurrence of a foreign table is reported on its own, at the line of the
            // literal that begins with SELECT.
            if (owner != subsystem)
                faults.push_back(std::to_string(literals[i].m_Line) + ": reads " + table->second + " (" +
                                 (owner.empty() ? std::string("the data layer's") : "plan/" + planFolder) + ")");
        }
        // Literals already joined into this statement are not scanned again as new statements.
        i = last;
    }
    return faults;
}

std::set<std::string> CForeignReads::TablesWrittenIn(const std::string& source)
{
    // Matches INSERT INTO, UPDATE, DELETE FROM and DELETE * FROM in any case.
    static const std::regex written(R"(\b(?:insert\s+into|update|delete(?:\s+\*)?\s+from)\s+(\w+))",
                                    std::regex::icase);
    std::set<std::string> tables;
    for (const CLiteral& literal : Literals(source)) {
        // A literal that is exactly a table name, such as "Vows" passed to a helper, counts as a
        // write. No whitespace is trimmed.
        auto whole = TablesByLowerName().find(Lower(literal.m_Text));
        if (whole != TablesByLowerName().end())
            tables.insert(whole->second);
        for (auto match = std::sregex_iterator(literal.m_Text.begin(), literal.m_Text.end(), written);
             match != std::sregex_iterator(); ++match) {
            auto table = TablesByLowerName().find(Lower((*match)[1]));
            if (table != TablesByLowerName().end())
                tables.insert(table->second);
        }
    }
    return tables;
}
