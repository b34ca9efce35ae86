#pragma once
// Handing things to the desktop: web and mail links, the user's documents,
// other programs.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <functional>

namespace shell {

// True for an absolute http or https address with a host, or a mailto
// address. Links from downloads pass this test before they are opened.
bool IsWebLink(const CString& link);

// Opens a web or mail link in the user's browser or mail program; refuses
// (false) anything that is not IsWebLink.
bool OpenWebLink(const CString& link);

// Opens an existing regular file in the program the desktop gives its type;
// false for anything else.
bool OpenLocalDocument(const CString& path);

// Starts a program with its arguments passed one by one, never through a
// shell. What may be run is the caller's decision.
bool StartProgram(const CString& path, const CStringArray& args = {});

// For tests: receives each address that would be opened (a web link, or a
// file:// address for a document) instead of the desktop, and gives the
// result. An empty function restores the desktop.
void SetOpenHook(std::function<bool(const CString& address)> hook);

} // namespace shell
