#pragma once
// The face of every small button the bitmaps draw (caption buttons,
// formatting tiles, push buttons, menu bars): a one-pixel border round a
// soft vertical gradient. Normal faces are white to pale steel, lit faces
// warm, pressed faces sink, disabled faces go flat and grey.

#include "resources/bitmaps/CArtCanvas.h"

enum class EFaceState { Normal, Hover, Pressed, Disabled };

class CButtonFace {
public:
    static void Draw(CArtCanvas& canvas, double left, double top, double right, double bottom, double radius,
                     EFaceState state);
    // The inner gradient alone (what lies under text on the face).
    static CArtPaint Fill(double top, double bottom, EFaceState state);
    // The colour of glyphs and captions on the face.
    static COLORREF Ink(EFaceState state);
};
