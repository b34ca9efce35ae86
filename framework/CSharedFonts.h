#pragma once
// The seventeen fonts every form draws with, created once at start-up.
// The eight 16-pixel Tahoma fonts cover every mix of bold, italic and
// underline for the formatted text.

#include "platform/gdi/CFont.h"

extern CFont g_FontArial85;
extern CFont g_FontArial85Bold;
extern CFont g_FontArial9;
extern CFont g_FontArial9Bold;
extern CFont g_FontTahoma85;
extern CFont g_FontTahoma85Bold;
extern CFont g_FontTahoma16;
extern CFont g_FontTahoma16Bold;
extern CFont g_FontTahoma16Italic;
extern CFont g_FontTahoma16Underline;
extern CFont g_FontTahoma16BoldItalic;
extern CFont g_FontTahoma16BoldUnderline;
extern CFont g_FontArial20BoldUnderline;
extern CFont g_FontTahoma16ItalicUnderline;
extern CFont g_FontTahoma16BoldItalicUnderline;
extern CFont g_FontTahoma13Underline;
extern CFont g_FontTahoma13BoldUnderline;

// Creates the fonts that do not exist yet; calling it again changes nothing.
void CreateSharedFonts();
