#pragma once
// The links to a supplier, built once for the directory and the address
// book. Addresses come from downloads or the user's own rows, so only a web
// address (http or https; a bare host gets "http://") or a plain mail
// address makes a link; anything else is refused.

#include "platform/text/CString.h"

class CWnd;

// The address as stored when it is an http or https address, a bare host
// ("www.example.com/page") with "http://" first; false for anything else
// (another scheme, a local path).
bool BuildWebLink(const CString& address, CString& link);
// Open through the desktop; a refused link gets one notice, and a link that
// no program took the notice with the address to open by hand.
bool OpenMailLink(CWnd* owner, const CString& address, const CString& subject = CString());
bool OpenWebAddress(CWnd* owner, const CString& address);
