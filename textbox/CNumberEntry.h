#pragma once
// The one rule for numbers typed into text boxes: what a whole-number box
// and a decimal box take as they are typed into, and how their text reads.
//
// A decimal box takes the point (numbers are stored and shown with it) and
// the user's own decimal separator where that is another (the comma of a
// German desktop), one of them once. A whole-number box never takes a
// separator: dropping it would join the digits on either side, and 12,50
// would become 1250. A refused separator is told, never dropped in silence.

#include "platform/text/CString.h"

class CNumberEntry {
public:
    enum class EKind { Whole, Decimal };

    static const char* const WHOLE_ONLY;        // a separator in a whole-number box
    static const char* const ONE_SEPARATOR;     // a second separator in a decimal box
    static const char* const POINT_SEPARATOR;   // a separator this desktop does not use
    static const char* const NOT_A_NUMBER;      // anything else in a decimal box's text

    // The user's decimal separator, from the process's numeric locale.
    static wchar_t LocaleSeparator();
    // A character typed as a decimal separator: a point or a comma.
    static bool IsSeparator(const CString& typed);

    // The notice for a typed separator that the box refuses, or an empty
    // text when it takes it. rest is the box's text without the selection
    // the key replaces.
    static CString RefusalOf(EKind kind, const CString& typed, const CString& rest);

    // Digits only, with an optional leading minus sign; "" is not whole.
    static bool IsWhole(const CString& text);
    // Why a decimal box's text is not a number (digits with at most one
    // separator, the point or the user's); empty when it is one. Pasted
    // text passes no filter, so forms check before they read.
    static CString DecimalRefusal(const CString& text);
    // A text that DecimalRefusal passes, read in the C locale; "" is 0.
    static double ReadDecimal(const CString& text);
};
