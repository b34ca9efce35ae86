#include "data/LoggedSqlText.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kBlank = "...";

} // namespace

CString BlankSqlLiterals(const CString& message)
{
    const std::string text = message.ToUtf8();
    const std::size_t end = text.size();
    // Unpaired single quotes: where the literals begin and end is unknown.
    std::size_t stop = end;
    if (std::count(text.begin(), text.end(), '\'') % 2 != 0)
        stop = text.find('\'');

    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < stop) {
        const char c = text[i];
        if (c != '\'' && c != '"') {
            out += c;
            ++i;
            continue;
        }
        // A doubled quote inside a literal is part of it.
        std::size_t j = i + 1;
        while (j < end && !(text[j] == c && (j + 1 >= end || text[j + 1] != c)))
            j += text[j] == c ? 2 : 1;
        out += c;
        out += kBlank;
        out += c;
        i = j + 1;
    }
    if (stop < end)
        out += std::string("'") + kBlank;
    return CString(out);
}
