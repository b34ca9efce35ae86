#pragma once
// The desktop's language for numbers, for the life of the object, as a
// desktop in that language gives it to the planner (CNumberSeparators);
// the language before comes back after. The separators come from the
// language's own rules, so no locale need be generated on the machine.

#include "platform/text/CNumberSeparators.h"

class CNumericLocale {
public:
    static constexpr const char* kComma = "de_DE.UTF-8"; // decimal comma, point between thousands
    static constexpr const char* kPoint = "en_GB.UTF-8"; // decimal point, comma between thousands
    static constexpr const char* kSpace = "fr_FR.UTF-8"; // decimal comma, narrow no-break space between thousands

    explicit CNumericLocale(const char* name) : m_Before(CNumberSeparators::ChosenLanguage())
    {
        CNumberSeparators::SetLanguage(name);
    }
    ~CNumericLocale() { CNumberSeparators::SetLanguage(m_Before); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    CString m_Before;
};
