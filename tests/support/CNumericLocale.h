#pragma once
// The process's numbers in another locale for the life of the object, as a
// desktop in that language gives them to the planner; the numbers it had
// come back after. The comma-decimal one is de_DE.UTF-8, which
// deps/install.sh generates.
//
// A test that needs the comma starts with REQUIRE_COMMA_LOCALE(name):
// without the locale it skips on a developer's machine and fails under
// CI=true.

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

class CNumericLocale {
public:
    static constexpr const char* kComma = "de_DE.UTF-8";

    explicit CNumericLocale(const char* name)
    {
        const char* before = std::setlocale(LC_NUMERIC, nullptr);
        m_Saved = before ? before : "C";
        m_Active = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_Saved.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

    bool Active() const { return m_Active; }
    static bool InCI()
    {
        const char* ci = std::getenv("CI");
        return ci && std::strcmp(ci, "true") == 0;
    }

private:
    std::string m_Saved;
    bool m_Active = false;
};

#define REQUIRE_COMMA_LOCALE(name)                                                                                    \
    CNumericLocale name(CNumericLocale::kComma);                                                                      \
    if (!name.Active()) {                                                                                             \
        if (CNumericLocale::InCI())                                                                                   \
            FAIL() << CNumericLocale::kComma << " is missing: deps/install.sh generates it";                          \
        GTEST_SKIP() << "no comma locale installed (deps/install.sh generates " << CNumericLocale::kComma << ")";     \
    }
