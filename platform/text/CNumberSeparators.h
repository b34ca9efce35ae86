#pragma once
// How the desktop's language writes numbers: the decimal separator, and the
// separator that groups the digits of the whole part. The language is the
// one the locale settings name for numbers: LC_ALL, then LC_NUMERIC, then
// LANG, as the C library takes them; none (or C, POSIX) is the C locale's
// manner, a point before decimals and a comma between thousands. The
// separators come from the language's own rules, so no locale need be
// generated on the machine.

#include "platform/text/CString.h"

struct CNumberSeparators {
    wchar_t m_Decimal = L'.';
    // 0 where the language groups in other than threes (or not at all).
    wchar_t m_Group = L',';

    // The desktop's, or those of the language named by SetLanguage.
    static CNumberSeparators Desktop();
    // The separators of a locale name ("de_DE.UTF-8", "en_GB", "C").
    static CNumberSeparators ForLanguage(const CString& localeName);
    // The name the locale settings give for numbers; empty for none.
    static CString LanguageOfDesktop();
    // Names the language in place of the desktop's (a test's desktop);
    // an empty name goes back to the desktop's.
    static void SetLanguage(const CString& localeName);
    static CString ChosenLanguage();
};
