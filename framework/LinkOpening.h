#pragma once
// Web and mail links opened from a screen. A link the desktop refuses (not
// a web page or a plain mail address) stays shut without a word, as a bad
// link from a download should; a link that no browser or mail program
// took gets one notice with the address, so the user can open it by hand.

#include "platform/text/CString.h"

class CWnd;

// A web or "mailto:" link; true when a program took it.
bool OpenLinkOrShowAddress(CWnd* owner, const CString& link);
// A mail to a plain address with the program's own subject; true when a
// mail program took it.
bool OpenMailOrShowAddress(CWnd* owner, const CString& address, const CString& subject = CString());
// The notice of a link that no program took: the page to visit, or the
// mail address to write to (without "mailto:" and any subject).
void ShowAddressToOpen(CWnd* owner, const CString& link);
