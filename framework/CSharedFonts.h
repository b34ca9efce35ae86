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
// Fonts that PrepareSharedFonts made are taken as they are (waiting for
// them when they are still being made): the same fonts either way.
void CreateSharedFonts();
// Starts making the fonts on a thread of their own, so a start that has
// other work first finds them ready; only CreateSharedFonts sets them. A
// call while they are being made, or once they exist, changes nothing.
void PrepareSharedFonts();
// Waits until fonts being made are ready (kept for CreateSharedFonts).
void FinishPreparingSharedFonts();
