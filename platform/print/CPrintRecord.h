#pragma once
// What a recorded print job drew, page by page, in device pixels: the
// texts, lines, rectangles and images. Tests read it to check printed
// layouts without a printer.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <vector>

struct CPrintedText {
    int x = 0;        // left of the run
    int right = 0;    // left plus the run's advance
    int baseline = 0;
    int top = 0;      // baseline less the font's ascent
    int bottom = 0;   // baseline plus the font's descent
    CString text;
    COLORREF colour = 0;
};

struct CPrintedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0; // pen width; 0 is a one-pixel pen
    COLORREF colour = 0;
};

struct CPrintedRect {
    CRect rect;
    COLORREF colour = 0; // the fill, or the outline when not filled
    bool filled = false;
};

struct CPrintedPage {
    std::vector<CPrintedText> texts;
    std::vector<CPrintedLine> lines;
    std::vector<CPrintedRect> rects;
    std::vector<CRect> images;

    // The texts in the order drawn, one run a line.
    CString Text() const;
    // The first text run containing the words, or null.
    const CPrintedText* FindText(const CString& words) const;
};

struct CPrintRecord {
    int width = 4800; // page in device pixels (swapped for landscape)
    int height = 6600;
    int dpi = 600;
    bool landscape = false;
    CString docName;
    std::vector<CPrintedPage> pages;
    bool finished = false; // EndDoc completed the job
    bool aborted = false;
};
