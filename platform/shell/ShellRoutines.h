#pragma once
// Handing things to the desktop: web and mail links, the user's documents,
// other programs.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <functional>

namespace shell {

// True for an absolute http or https address with a host, or "mailto:"
// with a plain mail address (IsPlainMailAddress) and nothing else. Every
// link from a download passes this test before it is opened.
bool IsWebLink(const CString& link);

// A mail address alone: not empty, and no "?", "&", "%", blank, line break
// or other control character, so nothing can ride along with it (a file to
// attach, another recipient, a body).
bool IsPlainMailAddress(const CString& address);

// "mailto:" with the address, and "?subject=" with the subject when there
// is one, percent-encoded; false when the address is not plain.
bool BuildMailLink(const CString& address, const CString& subject, CString& link);

// Opens a web or mail link in the user's browser or mail program; refuses
// (false) anything that is not IsWebLink, and is false too when no program
// took the link.
bool OpenWebLink(const CString& link);

// Opens a mail to a plain address, with the program's own subject; false
// when the address is not plain or no mail program took it.
bool OpenMailLink(const CString& address, const CString& subject = CString());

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
