#pragma once
// The song headings of a music list (the reception's or the service's).
// Each routine is one change of the plan; false or -1 when it failed, with
// the plan as it was.

#include "platform/text/CString.h"

#include <vector>

class CMusicHeadings {
public:
    // A heading at the end of the list; the new heading's id, or -1.
    static int AddHeading(bool reception, const CString& title);
    static bool RenameHeading(bool reception, int headingId, const CString& title);
    // Takes the heading off with every song stored under it, also songs the
    // screen has not loaded; others are the other headings in the order
    // shown, numbered afresh from 0.
    static bool RemoveHeading(bool reception, int headingId, const std::vector<int>& others);
};
