/*
 * Finds the language that governs numbers, from a name set for tests or else from the environment,
 * and asks Qt's locale data for its decimal and grouping separators. Desktop prefers the set name
 * over the environment. ForLanguage does the lookup and keeps the struct's default decimal when
 * the language's is not a single character.
 */
#include "platform/text/CNumberSeparators.h"

#include <QLocale>

#include <cstdlib>

namespace {

// Empty means the environment decides; SetLanguage writes it and Desktop reads it.
CString g_language; // set in place of the desktop's

// Names such as "C.UTF-8" go to QLocale::c() rather than to QLocale's lookup by name.
bool IsCLocale(const QString& name)
{
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

} // namespace

CString CNumberSeparators::LanguageOfDesktop()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return CString(value);
    }
    return CString();
}

CNumberSeparators CNumberSeparators::ForLanguage(const CString& localeName)
{
    CNumberSeparators separators;
    const QString name = localeName.q();
    QLocale locale = IsCLocale(name) ? QLocale::c() : QLocale(name);
    locale.setNumberOptions(QLocale::DefaultNumberOptions); // the C locale leaves its grouping out
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (decimal.size() == 1)
        separators.m_Decimal = decimal[0].unicode();
    separators.m_Group = 0;
    // Only a grouping in threes is taken: 1234567 must read "1?234?567".
    const QString sample = locale.toString(1234567);
    // A group equal to the decimal is refused, and a sample such as 12,34,567 fails the match, so
    // m_Group stays 0.
    if (group.size() == 1 && group != decimal && sample == "1" + group + "234" + group + "567")
        separators.m_Group = group[0].unicode();
    return separators;
}

CNumberSeparators CNumberSeparators::Desktop()
{
    return ForLanguage(g_language.IsEmpty() ? LanguageOfDesktop() : g_language);
}

void CNumberSeparators::SetLanguage(const CString& localeName)
{
    g_language = localeName;
}

CString CNumberSeparators::ChosenLanguage()
{
    return g_language;
}
