#pragma once
// The one rule for numbers typed into text boxes: what a count box, a
// whole-amount box and a price box take as they are typed into, and how
// their text reads. Amounts follow the desktop's language
// (CNumberSeparators): its grouping separator where it groups in threes
// ("20,000" in English, "20.000" in German), and in a price box one decimal
// separator ("1,234.56", "1.234,56").
//
// A count box takes no separator, and a whole-amount box no decimal one:
// dropping it would join the digits on either side, and 12,50 would become
// 1250. A price box also takes the point where the desktop's grouping
// cannot explain it (prices are shown with the point: 12.50 is 12.5 on a
// German desktop too). Where the language neither groups nor decimals with
// the point (French), the point is taken only where it cannot group digits:
// 12.50 is 12.5, and 1.500 is refused, never guessed. A refused separator
// is told, never dropped in silence, and digits grouped otherwise than in
// threes are refused.

#include "platform/text/CString.h"

#include <cstdint>

class CNumberEntry {
public:
    enum class EKind { Whole, WholeAmount, Decimal };

    static const char* const WHOLE_ONLY;        // a separator in a whole-number box
    static const char* const ONE_SEPARATOR;     // a second separator in a decimal box
    static const char* const POINT_SEPARATOR;   // a separator this desktop does not use
    static const char* const NOT_A_NUMBER;      // anything else in a decimal box's text
    // Digits grouped otherwise than in threes, with the desktop's example.
    static CString GroupingNotice();

    // A character typed as a separator: a point, a comma, or the desktop's
    // decimal or grouping separator.
    static bool IsSeparator(const CString& typed);

    // The notice for a typed separator that the box refuses, or an empty
    // text when it takes it. before and after are the box's text on either
    // side of the selection the key replaces.
    static CString RefusalOf(EKind kind, const CString& typed, const CString& before, const CString& after);

    // Digits only, with an optional leading minus sign; "" is not whole.
    static bool IsWhole(const CString& text);
    // Why a whole amount's text is not one (digits, grouped in threes or
    // not at all, an optional leading minus sign); empty when it is one.
    // Pasted text passes no filter, so forms check before they read.
    static CString WholeAmountRefusal(const CString& text);
    // A whole amount's text without its grouping when WholeAmountRefusal
    // passes it ("20,000" is "20000"); the text as it stands otherwise.
    static CString Ungrouped(const CString& text);
    // A text that WholeAmountRefusal passes, without its grouping, read as
    // a whole-number setting is (CMoney::ParseWhole); "" is 0.
    static std::int64_t ReadWholeAmount(const CString& text);
    // Why a price box's text is not a number; empty when it is one.
    static CString DecimalRefusal(const CString& text);
    // A text that DecimalRefusal passes, read in the C locale; "" is 0.
    static double ReadDecimal(const CString& text);
};
