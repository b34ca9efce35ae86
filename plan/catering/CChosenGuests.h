#pragma once
// The guests of a per-head catering item, kept in one text as "|%i|"
// entries written back to back ("|12||7||31|"). Each entry carries its own
// two bars, so a membership test matches whole ids only.

#include "platform/text/CString.h"

#include <vector>

namespace ChosenGuests {

// "|%i|" for one guest.
CString Entry(int guestId);
// The text with the guest's entry added at its end.
CString Append(const CString& chosen, int guestId);
// The text holds the guest's whole entry: 2 is not in "|12||34|".
bool Contains(const CString& chosen, int guestId);
// Every id whose whole entry the text holds (each id Contains finds), in
// the order found: one pass over the text, for lookups by id.
std::vector<int> Members(const CString& chosen);
// Half the number of bars, rounded down: three bars count one guest.
int Count(const CString& chosen);
// The ids of the entries in their order: from the second character on, the
// digits before each next bar, then on past that bar and the next one. A
// malformed entry reads as 0, which is no guest.
std::vector<int> Ids(const CString& chosen);
// The leading decimal digits of a text as a number; 0 without digits.
int LeadingNumber(const CString& text);

} // namespace ChosenGuests
