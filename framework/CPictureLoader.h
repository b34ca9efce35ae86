#pragma once
// Reads BMP, GIF, JPEG and PNG files into pictures, measures them in
// pixels and renders them stretched into a rectangle. The loader itself
// never shows anything: it gives the message for a failure, and the caller
// decides whether the user sees it (a banner drawn while painting is
// skipped silently).

#include "framework/CPicture.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

class CPictureLoader {
public:
    // Empty on success; else the message for the failure ("Could not read
    // file", ...), with the picture released.
    static CString Load(const CString& path, CPicture& picture);
    // The picture's size in pixels, measured at 96 pixels per inch (the
    // screen's resolution, and what a printing DC uses too).
    static CSize PixelSize(const CPicture& picture);
    // Renders the whole picture upright, stretched to the rectangle.
    static bool Render(const CPicture& picture, CDC* dc, const CRect& rect);
};
