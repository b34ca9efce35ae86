// The music planner's own bitmaps: its tool buttons, the note that marks a
// linked music file and the two sample-music links. (The service list's
// expand boxes are the check list's markers, 283, 370 and 715.)

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// A quaver: head, stem and flag, its head's centre at (x, y).
CArtShape Note(double x, double y, double size)
{
    // With size 1.3 at (8, 14), the stem runs from x 9.3 to about 10.1 and up to row 5.55, and the
    // flag leaves near its top, falling to the right.
    CArtShape head = CArtShape::Ellipse(x, y, 1.6 * size, 1.15 * size);
    CArtShape stem = CArtShape::Rect(x + 1.0 * size, y - 6.5 * size, x + 1.6 * size, y);
    CArtShape flag = CArtShape::Stroke({{x + 1.3 * size, y - 6.2 * size}, {x + 3.6 * size, y - 3.8 * size}}, 1.1 * size);
    return head.Union(stem).Union(flag);
}

// Two bars of the given width cross at the centre, each reaching arm pixels either way; Plus(30,
// 10.5, 4, 2) covers x 26 to 34 and rows 6.5 to 14.5.
CArtShape Plus(double cx, double cy, double arm, double width)
{
    return CArtShape::Rect(cx - arm, cy - width / 2, cx + arm, cy + width / 2)
        .Union(CArtShape::Rect(cx - width / 2, cy - arm, cx + width / 2, cy + arm));
}

enum class EMusicTool { AddHeading, AddSong, Attach };

// Every tool is drawn on the caption bar's colour, so the face's rounded corners blend into the
// bar.
void DrawMusicTool(CDC& dc, int w, int h, EMusicTool tool, EFaceState state)
{
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    const COLORREF ink = CButtonFace::Ink(state);
    switch (tool) {
    case EMusicTool::AddHeading: // a heading bar with a plus
        canvas.Fill(CArtShape::RoundRect(5, 6, 24, 15, 1.5), ink);
        // This slot is painted with a face fill spread over rows 6 to 15, the heading bar's rows,
        // so it reads as the face showing through the inked bar rather than as ink.
        canvas.Fill(CArtShape::Rect(8, 10, 21, 11), CButtonFace::Fill(6, 15, state));
        // The plus stands right of the bar, which ends at x 24, inside the 37-wide button.
        canvas.Fill(Plus(30, 10.5, 4, 2), ink);
        break;
    case EMusicTool::AddSong: // a note with a plus
        canvas.Fill(Note(8, 14, 1.3), ink);
        canvas.Fill(Plus(19, 8, 3.5, 2), ink);
        break;
    case EMusicTool::Attach: // a note on a paper clip
        // The clip is an outlined rounded rectangle from x 12 to 19, and the note at x 7 overlaps
        // its left side.
        canvas.Fill(CArtShape::RoundRect(12, 3, 19, 18, 3).Outline(1.2), ink);
        canvas.Fill(Note(7, 14, 1.2), ink);
        break;
    }
    canvas.DrawTo(dc);
}

// The tools are 37, 26 and 23 wide and all 21 high; these sizes must agree with their
// registrations.
void DrawAddHeadingNormal(CDC& dc) { DrawMusicTool(dc, 37, 21, EMusicTool::AddHeading, EFaceState::Normal); }
void DrawAddHeadingHover(CDC& dc) { DrawMusicTool(dc, 37, 21, EMusicTool::AddHeading, EFaceState::Hover); }
void DrawAddHeadingDisabled(CDC& dc) { DrawMusicTool(dc, 37, 21, EMusicTool::AddHeading, EFaceState::Disabled); }
void DrawAddSongNormal(CDC& dc) { DrawMusicTool(dc, 26, 21, EMusicTool::AddSong, EFaceState::Normal); }
void DrawAddSongHover(CDC& dc) { DrawMusicTool(dc, 26, 21, EMusicTool::AddSong, EFaceState::Hover); }
void DrawAddSongDisabled(CDC& dc) { DrawMusicTool(dc, 26, 21, EMusicTool::AddSong, EFaceState::Disabled); }
void DrawAttachNormal(CDC& dc) { DrawMusicTool(dc, 23, 21, EMusicTool::Attach, EFaceState::Normal); }
void DrawAttachHover(CDC& dc) { DrawMusicTool(dc, 23, 21, EMusicTool::Attach, EFaceState::Hover); }
void DrawAttachDisabled(CDC& dc) { DrawMusicTool(dc, 23, 21, EMusicTool::Attach, EFaceState::Disabled); }

// Three notes side by side on the song row's light strip: lit (warm), as
// normal (navy), and on a lit heading (white).
void DrawFileIcons(CDC& dc)
{
    // The note heads sit 11 pixels apart, at x 4, 15 and 26, and the colours follow the order
    // given in the registration's name.
    CArtCanvas canvas(33, 15, RGB(236, 244, 252));
    const COLORREF colours[3] = {PAL_WARM_DEEP, PAL_NAVY, PAL_WHITE};
    for (int i = 0; i < 3; ++i)
        canvas.Fill(Note(11 * i + 4, 11, 1.1), colours[i]);
    canvas.DrawTo(dc);
}

// A sample-music link: a note and the words on a button face, one state
// per image.
void DrawSampleLinkFace(CArtCanvas& canvas, int left, int top, int w, int h, EFaceState state)
{
    // The note's head is 7 rows above the face's bottom, so in a 22-row face it sits at row 15.
    CButtonFace::Draw(canvas, left, top, left + w, top + h, 5, state);
    canvas.Fill(Note(left + 12, top + h - 7, 1.15), CButtonFace::Ink(state));
    CArtCoverage words = CArtText("Tahoma Bold", 12).Line("Listen to some sample music");
    // The words start 22 pixels in, clear of the note, and are centred by integer halving of the
    // spare height.
    canvas.FillCoverage(words, left + 22, top + (h - words.height) / 2, CButtonFace::Ink(state));
}

void DrawServiceSampleLink(CDC& dc)
{
    CArtCanvas canvas(195, 66, PAL_FRAME_BACKGROUND);
    // The three states are stacked in 22-row bands at rows 0, 22 and 44, filling the 66-row
    // canvas.
    const EFaceState states[3] = {EFaceState::Normal, EFaceState::Hover, EFaceState::Pressed};
    for (int i = 0; i < 3; ++i)
        DrawSampleLinkFace(canvas, 0, 22 * i, 195, 22, states[i]);
    canvas.DrawTo(dc);
}

void DrawReceptionSampleLink(CDC& dc)
{
    // Two 195-wide faces sit side by side, normal at x 0 and pressed at x 195; this link has no
    // lit state.
    CArtCanvas canvas(390, 23, PAL_FRAME_BACKGROUND);
    DrawSampleLinkFace(canvas, 0, 0, 195, 23, EFaceState::Normal);
    DrawSampleLinkFace(canvas, 195, 0, 195, 23, EFaceState::Pressed);
    canvas.DrawTo(dc);
}

} // namespace

// The numbers do not follow the states' order; each entry's name says which state it holds.
ORVANTA_BITMAP(721, 37, 21, BitmapKind::Opaque, "add a music heading", DrawAddHeadingNormal);
ORVANTA_BITMAP(720, 37, 21, BitmapKind::Opaque, "add a music heading, lit", DrawAddHeadingHover);
ORVANTA_BITMAP(724, 37, 21, BitmapKind::Opaque, "add a music heading, disabled", DrawAddHeadingDisabled);
ORVANTA_BITMAP(719, 26, 21, BitmapKind::Opaque, "add song to heading", DrawAddSongNormal);
ORVANTA_BITMAP(723, 26, 21, BitmapKind::Opaque, "add song to heading, lit", DrawAddSongHover);
ORVANTA_BITMAP(722, 26, 21, BitmapKind::Opaque, "add song to heading, disabled", DrawAddSongDisabled);
ORVANTA_BITMAP(726, 23, 21, BitmapKind::Opaque, "link a music file", DrawAttachNormal);
ORVANTA_BITMAP(727, 23, 21, BitmapKind::Opaque, "link a music file, lit", DrawAttachHover);
ORVANTA_BITMAP(728, 23, 21, BitmapKind::Opaque, "link a music file, disabled", DrawAttachDisabled);
ORVANTA_BITMAP(949, 33, 15, BitmapKind::Opaque, "music file notes: lit, normal, on a lit heading", DrawFileIcons);
ORVANTA_BITMAP(959, 195, 66, BitmapKind::Opaque, "service sample-music link: normal, lit, pressed", DrawServiceSampleLink);
ORVANTA_BITMAP(730, 390, 23, BitmapKind::Opaque, "reception sample-music link: normal, pressed", DrawReceptionSampleLink);
