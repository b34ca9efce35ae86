// The desktop's separators of numbers, from the language the locale
// settings name, with no generated locale needed.

#include "platform/text/CNumberSeparators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(CNumberSeparators, EachLanguageGivesItsOwnSeparators)
{
    // The empty name, C, C.UTF-8 and POSIX all give point and comma. A codeset or @modifier
    // changes nothing, as de_DE.UTF-8@euro shows. de_CH groups with U+2019 and fr_FR with U+202F.
    const struct {
        const char* language;
        wchar_t decimal;
        wchar_t group; // 0: not grouped in threes
    } cases[] = {
        {"", L'.', L','},
        {"C", L'.', L','},
        {"C.UTF-8", L'.', L','},
        {"POSIX", L'.', L','},
        {"en_GB.UTF-8", L'.', L','},
        {"en_US", L'.', L','},
        {"de_DE.UTF-8", L',', L'.'},
        {"de_DE.UTF-8@euro", L',', L'.'},
        {"de_CH.UTF-8", L'.', L'\u2019'},
        {"fr_FR.UTF-8", L',', L'\u202F'},
        {"en_IN.UTF-8", L'.', 0}, // 12,34,567
    };
    for (const auto& c : cases) {
        const CNumberSeparators separators = CNumberSeparators::ForLanguage(c.language);
        EXPECT_EQ(separators.m_Decimal, c.decimal) << c.language;
        EXPECT_EQ(separators.m_Group, c.group) << c.language;
    }
}

// LC_ALL before LC_NUMERIC before LANG, as the C library takes them; a
// language named in the program stands in for them all.
TEST(CNumberSeparators, TheDesktopsLanguageComesFromTheLocaleSettings)
{
    // The three variables are saved first and put back at the end. had[] tells an unset variable
    // from one set to an empty value, so an unset one is unset again rather than left empty.
    const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::string saved[3];
    bool had[3] = {};
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i]))
            had[i] = true, saved[i] = value;
    // A null value unsets that variable instead of setting it.
    auto set = [&](const char* all, const char* numeric, const char* lang) {
        const char* values[] = {all, numeric, lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    };

    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(CNumberSeparators::Desktop().m_Decimal, L'.');
    set(nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ(CNumberSeparators::Desktop().m_Decimal, L',');
    set(nullptr, "en_GB.UTF-8", "de_DE.UTF-8");
    // LC_NUMERIC outranks LANG: en_GB wins over de_DE, so the decimal is a point.
    EXPECT_EQ(CNumberSeparators::Desktop().m_Decimal, L'.');
    set("de_DE.UTF-8", "en_GB.UTF-8", nullptr);
    // LC_ALL outranks LC_NUMERIC: de_DE wins, so the group separator is '.'.
    EXPECT_EQ(CNumberSeparators::Desktop().m_Group, L'.');
    // A language set in the program overrides all three variables. An empty CString clears it, so
    // LC_ALL's de_DE applies again.
    CNumberSeparators::SetLanguage("en_GB.UTF-8");
    EXPECT_EQ(CNumberSeparators::Desktop().m_Group, L',');
    CNumberSeparators::SetLanguage(CString());
    EXPECT_EQ(CNumberSeparators::Desktop().m_Group, L'.');

    for (int i = 0; i < 3; ++i)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}
