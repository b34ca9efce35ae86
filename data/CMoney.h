#pragma once
// The one way money is read, summed and written. Amounts are stored as
// whole-number texts and read as the C library's atof reads them, into a
// double (a float would show 123456789 as 123456792). Totals are 64-bit
// whole numbers, truncated toward zero after each addition, so long sums
// neither drift nor wrap.

#include "platform/text/CString.h"

#include <cstdint>

class CMoney {
public:
    // The largest single amount a user may type.
    static constexpr std::int64_t MAX_TYPED = 2147483647;

    // atof's reading in the C locale; 0 for no number, infinity or NaN.
    static double Parse(const CString& text);
    // A whole-number setting: leading digits with an optional sign, in 64
    // bits, saturating; 0 for no number.
    static std::int64_t ParseWhole(const CString& text);
    // A shown value: truncated toward zero, saturating at the 64-bit range.
    static std::int64_t Truncate(double value);
    // trunc(total + value): one step of a running total.
    static std::int64_t Add(std::int64_t total, double value);
    // C-locale digits with a minus sign.
    static CString Format(std::int64_t value);
};
