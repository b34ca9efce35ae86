#pragma once
// Whether the program can write in a folder before it relies on doing so:
// the folder is made when missing, a small file is written there and
// removed, and the space left is compared with what the caller needs. A
// failure says why, so the user can be told the folder and the reason.

#include "platform/text/CString.h"

#include <cstdint>

class CFolderWriteCheck {
public:
    enum class Result {
        Writable,
        ReadOnly,   // the folder, or the file system, may not be written
        Full,       // no room left for what the program needs
        Unusable,   // the folder cannot be made or written for another reason
    };

    static Result Check(const CString& folder, std::uintmax_t bytesNeeded);
    // A file in the folder that must be writable too, when it exists.
    static Result CheckWithFile(const CString& folder, const CString& file, std::uintmax_t bytesNeeded);
    // The reason, in the words of the start-up notice.
    static const char* ReasonText(Result result);
};
