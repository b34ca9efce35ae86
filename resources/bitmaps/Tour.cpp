// The pictures of the guest-list walkthrough: one card per step, each with
// a small picture of the guest list showing what the step is about, its
// text and, where the walkthrough takes a click, the button for it.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cstdio>

namespace {

// What the step's picture points at, in the 257-pixel card (none when empty).
struct Spot {
    // A spot whose right edge is not past its left, as the empty {} gives, draws no spotlight;
    // DrawMiniList checks this.
    double left, top, right, bottom;
};

// One row of TOUR_STEPS. step is the 1-based number shown in the card's note, and DrawStep tests
// it to pick the large first card.
struct TourStep {
    int step;
    Spot spot;
    bool newFamily; // the list shows the family the step adds
    const char* text;
    const char* button; // drawn at (145, 207), 99 x 20; null when the step waits for the guest list
};

// Paints in layers, each over the last: the full fill leaves a 1-pixel border, the gradient body
// is inset by one, the heading strip covers rows 1 to 30 and a dark rule sits at row 31.
void DrawCard(CArtCanvas& c, int width, int height, const char* heading, const char* note)
{
    c.Fill(CArtShape::Rect(0, 0, width, height), PAL_NAVY_SOFT);
    c.Fill(CArtShape::Rect(1, 1, width - 1, height - 1), CArtPaint::Vertical(1, height - 1, PAL_FRAME_BAND, PAL_STEEL_LIGHT));
    c.Fill(CArtShape::Rect(1, 1, width - 1, 31), PAL_HEADING_STRIP);
    c.Fill(CArtShape::Rect(1, 31, width - 1, 32), PAL_STEEL_DARK);
    DrawArtText(c, CArtText("Tahoma Bold", 14).Line(heading), 12, 8, PAL_WHITE, RGB(40, 62, 112));
    if (note) {
        CArtCoverage n = CArtText("Tahoma", 11).Line(note);
        // The note is right-aligned by measuring it. A 60-pixel note on a 257-pixel card starts at
        // 257 - 12 - 60 = 185.
        c.FillCoverage(n, width - 12 - n.width, 10, PAL_WHITE);
    }
}

// Centres the caption by integer halving: a 40 × 12 caption on a 99 × 20 face lands at x + 29, y +
// 4. lit picks the hover state.
void DrawPushFace(CArtCanvas& c, int x, int y, int w, int h, const char* caption, bool lit)
{
    CButtonFace::Draw(c, x, y, x + w, y + h, 4, lit ? EFaceState::Hover : EFaceState::Normal);
    CArtCoverage text = CArtText("Tahoma Bold", 11).Line(caption);
    c.FillCoverage(text, x + (w - text.width) / 2, y + (h - text.height) / 2, PAL_NAVY);
}

void Spotlight(CArtCanvas& c, double left, double top, double right, double bottom)
{
    // The ring grows the spot by 2 pixels each way. A soft 3-wide outline is laid first and the
    // crisp 1.5-wide one over it.
    CArtShape ring = CArtShape::RoundRect(left - 2, top - 2, right + 2, bottom + 2, 4);
    c.FillSoft(ring.Outline(3), PAL_WARM_BOTTOM, 3, 0.9);
    c.Fill(ring.Outline(1.5), PAL_WARM_EDGE);
}

void Person(CArtCanvas& c, double x, double y, COLORREF ink)
{
    c.Fill(CArtShape::Circle(x, y - 3, 2.6), ink);
    // The ellipse is centred 4 below y and clipped to rows y to y + 4, so only its upper half
    // shows as shoulders.
    c.Fill(CArtShape::Ellipse(x, y + 4, 5, 3.5).Intersect(CArtShape::Rect(x - 6, y, x + 6, y + 4)), ink);
}

// A small guest list: a tool bar, families and their guests.
void DrawMiniList(CArtCanvas& c, int width, const TourStep& step)
{
    // The list is inset 14 pixels from each side, so on a 257-wide card it spans x 14 to 243.
    int left = 14;
    int right = width - 14;
    c.Fill(CArtShape::RoundRect(left, 40, right, 118, 4), RGB(150, 174, 214));
    c.Fill(CArtShape::RoundRect(left + 1, 41, right - 1, 117, 3), PAL_PALE_CYAN);
    c.Fill(CArtShape::Rect(left + 1, 41, right - 1, 55), PAL_CAPTION_BAR);
    // The faces sit 16 pixels apart. The plus drawn next lies on the first face, whose centre is
    // left + 11, and the figure at left + 27 lies on the second; steps 3 and 5 spot these two
    // faces.
    for (int i = 0; i < 3; ++i)
        CButtonFace::Draw(c, left + 5 + 16 * i, 43, left + 17 + 16 * i, 53, 2, EFaceState::Normal);
    c.Fill(CArtShape::Rect(left + 8, 47, left + 14, 49), PAL_NAVY);
    c.Fill(CArtShape::Rect(left + 10, 45, left + 12, 51), PAL_NAVY);
    Person(c, left + 27, 48, PAL_NAVY);
    // Rows alternate family, guest, family, guest, and the fourth row appears only on steps with
    // newFamily set.
    const int rows = step.newFamily ? 4 : 3;
    for (int row = 0; row < rows; ++row) {
        // Rows are 11 high on a 14 pitch, so row 3 spans y 101 to 112, the area step 4 spots.
        // Guest rows are indented 12 pixels, so row 1 starts at x 31, as step 6's spot does.
        double y = 59 + 14 * row;
        bool guest = row == 1 || row == 3;
        double x = left + 5 + (guest ? 12 : 0);
        c.Fill(CArtShape::RoundRect(x, y, right - 5, y + 11, 2), guest ? PAL_WHITE : PAL_STEEL_LIGHT);
        if (guest)
            c.Fill(CArtShape::Circle(x + 6, y + 5.5, 3.5), row == 1 ? RGB(96, 168, 110) : PAL_WARM_DEEP);
        else
            Person(c, x + 7, y + 6, PAL_NAVY_SOFT);
        c.Fill(CArtShape::Rect(x + 14, y + 4, x + 14 + (guest ? 60 : 80), y + 7), RGB(130, 146, 176));
    }
    const Spot& s = step.spot;
    // Steps 1 and 8 have empty spots, so no ring is drawn for them.
    if (s.right > s.left)
        Spotlight(c, s.left, s.top, s.right, s.bottom);
}

// Spot coordinates assume the 257-wide card: the right edge 238 is 257 - 14 - 5, the inner end of
// each row.
const TourStep TOUR_STEPS[8] = {
    {1, {}, false,
     "Welcome to your guest list. This short tour shows how families and guests fit together.", nullptr},
    {2, {19, 59, 238, 70}, false, "Your guest list is made of families: each family holds the guests invited together.", "Next"},
    {3, {19, 43, 31, 53}, false, "Click the 'Add Family' button on the tool bar to start a new family.", "Next"},
    {4, {19, 101, 238, 112}, true, "Type the family's name and click 'Accept'. The family joins your list.", nullptr},
    {5, {35, 43, 47, 53}, false, "With a family chosen, click 'Add Guest' to add the people in it.", "Next"},
    {6, {31, 73, 238, 84}, false, "Give each guest an invitation status and the events they are invited to.", nullptr},
    {7, {33, 74, 41, 82}, false, "Hold Shift and click a guest's status light to change it in one go.", nullptr},
    {8, {}, true, "That's it! Catering, seating and your check list all draw on this list.", "Finish"},
};

// index must lie in 0 to 7, and is 0-based while step.step is 1-based. Only step 1 gets the 280 ×
// 240 card.
void DrawStep(CDC& dc, int index)
{
    const TourStep& step = TOUR_STEPS[index];
    const bool large = step.step == 1;
    const int width = large ? 280 : 257;
    const int height = large ? 240 : 233;
    CArtCanvas c(width, height, PAL_FRAME_BAND);
    char note[16];
    std::snprintf(note, sizeof note, "Step %d of 8", step.step);
    DrawCard(c, width, height, "GUEST LIST TOUR", note);
    DrawMiniList(c, width, step);
    // Text wraps to width - 28 and starts at y 128, just below the list box, which ends at 118.
    c.FillCoverage(CArtText("Tahoma", 12).Block(step.text, width - 28, DT_LEFT), 14, 128, PAL_NAVY);
    // Without a button, a hint line goes 26 pixels above the bottom, which on a 233 card is y 207,
    // the row the button would take.
    if (step.button)
        DrawPushFace(c, 145, 207, 99, 20, step.button, false);
    else
        c.FillCoverage(CArtText("Tahoma", 11).Line("Try it on your guest list."), 14, height - 26, PAL_NAVY_SOFT);
    c.DrawTo(dc);
}

// One parameterless drawer per registered picture, each fixing its 0-based index.
void DrawStep1(CDC& dc) { DrawStep(dc, 0); }
void DrawStep2(CDC& dc) { DrawStep(dc, 1); }
void DrawStep3(CDC& dc) { DrawStep(dc, 2); }
void DrawStep4(CDC& dc) { DrawStep(dc, 3); }
void DrawStep5(CDC& dc) { DrawStep(dc, 4); }
void DrawStep6(CDC& dc) { DrawStep(dc, 5); }
void DrawStep7(CDC& dc) { DrawStep(dc, 6); }
void DrawStep8(CDC& dc) { DrawStep(dc, 7); }

// Leave or stay: the answers lie where the walkthrough takes their clicks.
void DrawLeaveQuestion(CDC& dc, int width, int height, int leaveX, int stayX, int buttonY)
{
    // Sizes and button places come from the caller so the question matches the card it covers.
    // Stay is drawn lit and Leave plain.
    CArtCanvas c(width, height, PAL_FRAME_BAND);
    DrawCard(c, width, height, "LEAVE THE TOUR?", nullptr);
    // The disc and its question mark are both centred on (width / 2, 84). The radial paint's
    // centre is 6 left of and 8 above the disc's centre.
    c.Fill(CArtShape::Circle(width / 2.0, 84, 24), CArtPaint::Radial(width / 2.0 - 6, 76, 30, {{0, PAL_WARM_TOP}, {1, PAL_WARM_DEEP}}));
    CArtCoverage mark = CArtText("Tahoma Bold", 30).Line("?");
    c.FillCoverage(mark, (width - mark.width) / 2, 84 - mark.height / 2, PAL_WHITE);
    c.FillCoverage(CArtText("Tahoma", 12).Block("Do you want to leave the tour? You can take it again at any time from the "
                                                "Help button.",
                                                width - 28, DT_CENTER),
                   14, 124, PAL_NAVY);
    DrawPushFace(c, leaveX, buttonY, 47, 20, "Leave", false);
    DrawPushFace(c, stayX, buttonY, 47, 20, "Stay", true);
    c.DrawTo(dc);
}

// From step 1 the card is 280 × 240 with buttons at y 214. From the other steps it is 257 × 233
// with buttons at y 207, the same row as DrawStep's button.
void DrawLeaveFromFirst(CDC& dc) { DrawLeaveQuestion(dc, 280, 240, 22, 208, 214); }
void DrawLeaveFromOther(CDC& dc) { DrawLeaveQuestion(dc, 257, 233, 11, 197, 207); }

} // namespace

// Step 1 and its leave question are registered at 280 × 240, the sizes their drawers paint. All
// the others are 257 × 233.
ORVANTA_BITMAP(239, 280, 240, BitmapKind::Opaque, "guest list tour, step 1", DrawStep1);
ORVANTA_BITMAP(238, 257, 233, BitmapKind::Opaque, "guest list tour, step 2", DrawStep2);
ORVANTA_BITMAP(237, 257, 233, BitmapKind::Opaque, "guest list tour, step 3", DrawStep3);
ORVANTA_BITMAP(236, 257, 233, BitmapKind::Opaque, "guest list tour, step 4", DrawStep4);
ORVANTA_BITMAP(243, 257, 233, BitmapKind::Opaque, "guest list tour, step 5", DrawStep5);
ORVANTA_BITMAP(242, 257, 233, BitmapKind::Opaque, "guest list tour, step 6", DrawStep6);
ORVANTA_BITMAP(244, 257, 233, BitmapKind::Opaque, "guest list tour, step 7", DrawStep7);
ORVANTA_BITMAP(245, 257, 233, BitmapKind::Opaque, "guest list tour, step 8", DrawStep8);
ORVANTA_BITMAP(241, 280, 240, BitmapKind::Opaque, "guest list tour, leave or stay (from step 1)", DrawLeaveFromFirst);
ORVANTA_BITMAP(240, 257, 233, BitmapKind::Opaque, "guest list tour, leave or stay", DrawLeaveFromOther);
