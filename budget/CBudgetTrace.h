#pragma once
// The budget's trace file, "log.txt" in the install folder: lines ending in
// CR LF, written while the screen sets up and loads. A trace that cannot be
// written is skipped in silence: the sheet does not depend on it.

#include "platform/text/CString.h"

#include <cstdio>

class CBudgetTrace {
public:
    enum class EMode { Create, Append };
    explicit CBudgetTrace(EMode mode);
    ~CBudgetTrace();
    CBudgetTrace(const CBudgetTrace&) = delete;
    CBudgetTrace& operator=(const CBudgetTrace&) = delete;

    void Write(const CString& line);
    void Point(int number) { Write(CString::Formatted("Point %i", number)); }

    static CString Path();

private:
    std::FILE* m_File = nullptr;
};
