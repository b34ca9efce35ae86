/*
 * Maps strip numbers 1 to 7 to the form's slots through a fixed table, and splits a height into
 * tiling pieces.
 */
#include "framework/CSkinStrips.h"

// Slots hold strips 4, 7, 2, 3, 6, 1, 5.
const int CSkinStrips::SlotBitmaps[SKIN_STRIPS] = {767, 905, 768, 1028, 900, 718, 802};

int CSkinStrips::SlotOfStrip(int strip)
{
    static const int slotOfStrip[SKIN_STRIPS] = {5, 2, 3, 0, 6, 4, 1};
    if (strip < 1 || strip > SKIN_STRIPS)
        return -1;
    return slotOfStrip[strip - 1];
}

std::vector<int> CSkinStrips::Pieces(int height)
{
    std::vector<int> pieces;
    // For example, 250 gives 100, 100, 50; 200 gives 100, 100, because the loop stops at equality.
    while (height > SKIN_PIECE_HEIGHT) {
        pieces.push_back(SKIN_PIECE_HEIGHT);
        height -= SKIN_PIECE_HEIGHT;
    }
    if (height > 0)
        pieces.push_back(height);
    return pieces;
}
