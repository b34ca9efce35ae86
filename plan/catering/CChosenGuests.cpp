/*
 * Reads and writes the "|id|" texts in which per-head items keep their chosen guests. Entry and
 * Append write entries, and Contains and Members match whole entries only. Count, Ids and
 * LeadingNumber work from bar positions and leading digits without checking each entry's form.
 */
#include "plan/catering/CChosenGuests.h"

#include <climits>

namespace ChosenGuests {

CString Entry(int guestId)
{
    return CString::Formatted("|%i|", guestId);
}

CString Append(const CString& chosen, int guestId)
{
    return CString::Formatted("%s|%i|", chosen, guestId);
}

bool Contains(const CString& chosen, int guestId)
{
    return chosen.Find(Entry(guestId)) >= 0;
}

std::vector<int> Members(const CString& chosen)
{
    // "|id|" is found where a bar is followed by the id's digits, as "%i"
    // writes them (no leading zero, no sign), and a bar.
    std::vector<int> ids;
    const int length = chosen.GetLength();
    for (int bar = 0; bar < length; ++bar) {
        // Every bar is tried as an opening one, closing bars included. In "|12||7|" the bar after
        // 12 is followed by another bar, has no digits, and is skipped.
        if (chosen[bar] != L'|')
            continue;
        int end = bar + 1;
        long long value = 0;
        // Stopping once value passes INT_MAX keeps the long long from overflowing while the digits
        // run on.
        while (end < length && chosen[end] >= L'0' && chosen[end] <= L'9' && value <= INT_MAX) {
            value = value * 10 + (chosen[end] - L'0');
            ++end;
        }
        const int digits = end - bar - 1;
        // "|0|" passes, since a single zero is allowed, but "|012|" does not.
        const bool canonical = digits > 0 && (digits == 1 || chosen[bar + 1] != L'0') && value <= INT_MAX;
        if (canonical && end < length && chosen[end] == L'|')
            ids.push_back(static_cast<int>(value));
    }
    return ids;
}

int Count(const CString& chosen)
{
    int bars = 0;
    for (int i = 0; i < chosen.GetLength(); ++i)
        if (chosen[i] == L'|')
            ++bars;
    // For example, "|12||7|" has four bars and counts 2.
    return bars / 2;
}

std::vector<int> Ids(const CString& chosen)
{
    std::vector<int> ids;
    int position = 1;
    while (position < chosen.GetLength()) {
        int bar = chosen.Find(L'|', position);
        if (bar < 0)
            break;
        ids.push_back(LeadingNumber(chosen.Mid(position, bar - position)));
        // Skips the closing bar and the next entry's opening bar. "|12||7|" gives 12, then 7, and
        // position 8 ends the loop.
        position = bar + 2;
    }
    return ids;
}

int LeadingNumber(const CString& text)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Returns 0 rather than a wrapped value.
        if (value > INT_MAX)
            return 0; // no guest has such an id
    }
    return static_cast<int>(value);
}

} // namespace ChosenGuests
