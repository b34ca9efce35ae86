// The feed lists: their headings, the unread, star and favourite marks, the
// buttons of an open entry and the tool button that submits an article.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cmath>

namespace {

void DrawHeading(CDC& dc, int w, const char* words)
{
    // Headings are 45 high, with the text 12 from the left and centred vertically; only the width
    // changes per heading.
    CArtCanvas canvas(w, 45, PAL_FRAME_BACKGROUND);
    CArtText font("Tahoma Bold", 22);
    CArtCoverage text = font.Line(words);
    DrawArtText(canvas, text, 12, (45 - text.height) / 2, CArtPaint(PAL_WHITE), PAL_NAVY);
    canvas.DrawTo(dc);
}

void DrawEyeHeading(CDC& dc) { DrawHeading(dc, 245, "DIR IVURUR IVU"); }
void DrawArticlesHeading(CDC& dc) { DrawHeading(dc, 261, "ARTICLES"); }

// A 12 x 12 rounded square in the given colour with the letter centred on it in white.
void DrawLetterMark(CDC& dc, const char* letter, COLORREF fill)
{
    CArtCanvas canvas(12, 12, PAL_WHITE);
    canvas.Fill(CArtShape::RoundRect(0, 0, 12, 12, 2), fill);
    CArtText font("Tahoma Bold", 10);
    CArtCoverage text = font.Line(letter);
    DrawArtText(canvas, text, (12 - text.width) / 2, (12 - text.height) / 2, CArtPaint(PAL_WHITE));
    canvas.DrawTo(dc);
}

void DrawUnreadMark(CDC& dc) { DrawLetterMark(dc, "U", RGB(200, 60, 50)); }
void DrawFavouriteMark(CDC& dc) { DrawLetterMark(dc, "F", RGB(38, 140, 64)); }

void DrawStarMark(CDC& dc)
{
    CArtCanvas canvas(12, 12, PAL_WHITE);
    std::vector<CArtPoint> points;
    // Ten points alternate between radius 6 and 2.6 at 36-degree steps from the top, giving five
    // points; the centre at y 6.3 sits 0.3 below the middle of the box.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 6.0 : 2.6;
        const double a = -M_PI / 2 + i * M_PI / 5;
        points.push_back({6 + r * std::cos(a), 6.3 + r * std::sin(a)});
    }
    canvas.Fill(CArtShape::Polygon(points), PAL_GOLD);
    // The outline is filled after the star so it stays on top of it.
    canvas.Fill(CArtShape::Polygon(points).Outline(0.8), RGB(150, 110, 20));
    canvas.DrawTo(dc);
}

void DrawWordButton(CDC& dc, int w, const char* words, EFaceState state)
{
    // Word buttons are 20 high; each caller passes a width that fits its caption, which is centred
    // in the state's ink colour.
    CArtCanvas canvas(w, 20, PAL_WHITE);
    CButtonFace::Draw(canvas, 0, 0, w, 20, 4, state);
    CArtText font("Tahoma Bold", 11);
    CArtCoverage text = font.Line(words);
    DrawArtText(canvas, text, (w - text.width) / 2, (20 - text.height) / 2, CArtPaint(CButtonFace::Ink(state)));
    canvas.DrawTo(dc);
}

// Each lit version differs from its normal one only in the face state.
void DrawView(CDC& dc) { DrawWordButton(dc, 45, "View", EFaceState::Normal); }
void DrawViewHover(CDC& dc) { DrawWordButton(dc, 45, "View", EFaceState::Hover); }
void DrawAddFavourite(CDC& dc) { DrawWordButton(dc, 110, "Add to favorites", EFaceState::Normal); }
void DrawAddFavouriteHover(CDC& dc) { DrawWordButton(dc, 110, "Add to favorites", EFaceState::Hover); }
void DrawRemoveFavourite(CDC& dc) { DrawWordButton(dc, 153, "Remove From Favorites", EFaceState::Normal); }
void DrawRemoveFavouriteHover(CDC& dc) { DrawWordButton(dc, 153, "Remove From Favorites", EFaceState::Hover); }

// A sheet with a pen over it: an article handed in.
void DrawSubmit(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(24, 18, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 24, 18, 4, state);
    const COLORREF ink = CButtonFace::Ink(state);
    // The sheet is an ink rectangle with a white one inset by a pixel; rules fall at y 6, 8.5 and
    // 11, since 13.5 fails the y < 13 test.
    canvas.Fill(CArtShape::Rect(5, 3, 15, 15), ink);
    canvas.Fill(CArtShape::Rect(6, 4, 14, 14), PAL_WHITE);
    for (double y = 6; y < 13; y += 2.5)
        canvas.Fill(CArtShape::Rect(7.5, y, 12.5, y + 1), ink, 0.55);
    // The pen is filled gold, then outlined in ink along the same stroke.
    canvas.Fill(CArtShape::Stroke({{12, 14}, {20, 5}}, 2.6), PAL_GOLD);
    canvas.Fill(CArtShape::Stroke({{12, 14}, {20, 5}}, 2.6).Outline(0.8), ink);
    canvas.DrawTo(dc);
}

void DrawSubmitNormal(CDC& dc) { DrawSubmit(dc, EFaceState::Normal); }
void DrawSubmitHover(CDC& dc) { DrawSubmit(dc, EFaceState::Hover); }

} // namespace

// Widths and heights repeat the canvas sizes of the draw functions: 245 and 261 by 45 for the
// headings, 12 x 12 for the marks.
ORVANTA_BITMAP(1026, 245, 45, BitmapKind::Opaque, "Dir Ivurur Ivu heading", DrawEyeHeading);
ORVANTA_BITMAP(1039, 261, 45, BitmapKind::Opaque, "articles heading", DrawArticlesHeading);
ORVANTA_BITMAP(1027, 12, 12, BitmapKind::Opaque, "unread mark", DrawUnreadMark);
ORVANTA_BITMAP(1029, 12, 12, BitmapKind::Opaque, "star mark", DrawStarMark);
ORVANTA_BITMAP(1030, 12, 12, BitmapKind::Opaque, "favourite mark", DrawFavouriteMark);
ORVANTA_BITMAP(1034, 45, 20, BitmapKind::Opaque, "view an entry", DrawView);
ORVANTA_BITMAP(1033, 45, 20, BitmapKind::Opaque, "view an entry, lit", DrawViewHover);
ORVANTA_BITMAP(1032, 110, 20, BitmapKind::Opaque, "add to favorites", DrawAddFavourite);
ORVANTA_BITMAP(1031, 110, 20, BitmapKind::Opaque, "add to favorites, lit", DrawAddFavouriteHover);
ORVANTA_BITMAP(1035, 153, 20, BitmapKind::Opaque, "remove from favorites", DrawRemoveFavourite);
ORVANTA_BITMAP(1036, 153, 20, BitmapKind::Opaque, "remove from favorites, lit", DrawRemoveFavouriteHover);
ORVANTA_BITMAP(1037, 24, 18, BitmapKind::Opaque, "submit an article", DrawSubmitNormal);
ORVANTA_BITMAP(1038, 24, 18, BitmapKind::Opaque, "submit an article, lit", DrawSubmitHover);
