#pragma once
// The song headings of a music list (the reception's or the service's).
// Each routine is one change of the plan; false or -1 when it failed, with
// the plan as it was.

#include "platform/text/CString.h"

class CMusicHeadings {
public:
    // A heading at the end of the list; the new heading's id, or -1.
    static int AddHeading(bool reception, const CString& title);
    static bool RenameHeading(bool reception, int headingId, const CString& title);
    // Takes the heading off with every song stored under it, also songs the
    // screen has not loaded; the other headings are numbered afresh from 0
    // in their stored order.
    static bool RemoveHeading(bool reception, int headingId);
};
