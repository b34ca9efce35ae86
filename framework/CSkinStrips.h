#pragma once
// The seven skin strips that screens tile into their panels: which bitmap
// each strip is, the order the form keeps them in, and how a rectangle is
// filled from a strip in pieces of at most 100 rows.

#include <vector>

constexpr int SKIN_STRIPS = 7;
constexpr int SKIN_PIECE_HEIGHT = 100;

class CSkinStrips {
public:
    // The bitmaps in the order the form holds them (its skin slots).
    static const int SlotBitmaps[SKIN_STRIPS];

    // Slot of strip 1 to 7, or -1 for any other number.
    static int SlotOfStrip(int strip);

    // Heights of the pieces that fill a rectangle of this height: full pieces
    // of 100 and then the rest; nothing for a height of 0 or less.
    static std::vector<int> Pieces(int height);
};
