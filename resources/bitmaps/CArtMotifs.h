#pragma once
// Motifs that recur across the pictures, so the splash, the logo, the icon
// and the tiles share one hand: the pair of wedding rings, soft light
// spots, the round picture frame.

#include "resources/bitmaps/CArtCanvas.h"

class CArtMotifs {
public:
    // Two interlocked rings around (cx, cy), each of the given radius.
    static void Rings(CArtCanvas& canvas, double cx, double cy, double radius, double thickness);
    // A soft round spot of light.
    static void Glow(CArtCanvas& canvas, double cx, double cy, double radius, COLORREF colour, double opacity);
    // A round frame: shadow, white rim, and inside it the fill.
    static void Medallion(CArtCanvas& canvas, double cx, double cy, double radius, const CArtPaint& fill);
    // The ring inside a medallion, for clipping its picture.
    static CArtShape MedallionInside(double cx, double cy, double radius);
};
