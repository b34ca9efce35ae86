// The address book and the external documents screen: their tool buttons,
// the expand icons of a category or a company, and the "Find a service or
// supplier" link.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// Accent for the add and open glyphs; a disabled button draws it in the state's ink instead.
constexpr COLORREF GREEN = RGB(38, 140, 64);

// A plus with half-length r and bar thickness width, made as the union of a horizontal and a
// vertical bar through (cx, cy).
CArtShape Plus(double cx, double cy, double r, double width)
{
    return CArtShape::Rect(cx - r, cy - width / 2, cx + r, cy + width / 2)
        .Union(CArtShape::Rect(cx - width / 2, cy - r, cx + width / 2, cy + r));
}

// Two diagonal strokes through (cx, cy), each reaching r along both axes, united into one shape.
CArtShape Cross(double cx, double cy, double r, double width)
{
    return CArtShape::Stroke({{cx - r, cy - r}, {cx + r, cy + r}}, width)
        .Union(CArtShape::Stroke({{cx + r, cy - r}, {cx - r, cy + r}}, width));
}

// A folder with its tab, left edge at x.
void DrawFolder(CArtCanvas& canvas, double x, double y, COLORREF ink, bool disabled)
{
    // The outline spans 14 x 10 from y + 2 with a tab at the left. The inner rectangle sits one
    // pixel in and is gold unless disabled.
    canvas.Fill(CArtShape::Polygon({{x, y + 2}, {x + 5, y + 2}, {x + 6.5, y + 3.5}, {x + 14, y + 3.5}, {x + 14, y + 12},
                                    {x, y + 12}}),
                ink);
    canvas.Fill(CArtShape::Rect(x + 1, y + 4.5, x + 13, y + 11), disabled ? PAL_DISABLED_FACE : PAL_GOLD);
}

// A page with a folded corner, left edge at x.
void DrawPage(CArtCanvas& canvas, double x, double y, double w, double h, COLORREF ink)
{
    canvas.Fill(CArtShape::Polygon({{x, y}, {x + w - 3, y}, {x + w, y + 3}, {x + w, y + h}, {x, y + h}}), ink);
    canvas.Fill(CArtShape::Polygon({{x + 1, y + 1}, {x + w - 3.5, y + 1}, {x + w - 1, y + 3.5}, {x + w - 1, y + h - 1},
                                    {x + 1, y + h - 1}}),
                PAL_WHITE);
    // Text lines fall every 2.5 pixels from y + 4 while they stay below y + h - 2, drawn at 55%
    // strength. For y 3 and h 13 they fall at 7, 9.5 and 12.
    for (double ly = y + 4; ly < y + h - 2; ly += 2.5)
        canvas.Fill(CArtShape::Rect(x + 2.5, ly, x + w - 2.5, ly + 1), ink, 0.55);
}

// A card of the address book: a rounded card with a head and lines.
void DrawCard(CArtCanvas& canvas, double x, double y, COLORREF ink)
{
    // The ink card with a white one a pixel inside gives a 15 x 11 card with a one-pixel border.
    // The head and shoulders sit at the left and the lines at the right.
    canvas.Fill(CArtShape::RoundRect(x, y, x + 15, y + 11, 1.5), ink);
    canvas.Fill(CArtShape::RoundRect(x + 1, y + 1, x + 14, y + 10, 1), PAL_WHITE);
    canvas.Fill(CArtShape::Circle(x + 4.5, y + 4.5, 2), ink);
    canvas.Fill(CArtShape::Rect(x + 2.5, y + 7, x + 6.5, y + 8.5), ink);
    // For y 4 the lines fall at 7, 9.5 and 12, stopping before y + 9 = 13.
    for (double ly = y + 3; ly < y + 9; ly += 2.5)
        canvas.Fill(CArtShape::Rect(x + 8, ly, x + 13, ly + 1), ink, 0.6);
}

// Selects which glyph DrawTool paints on the face.
enum class ETool { AddCategory, AddDocument, OpenDocument, AddCompany, EditCompany, DeleteCompany };

// Every tool button is 19 high on the caption-bar colour and only the width varies. That width
// must equal the width its registration gives.
void DrawTool(CDC& dc, int w, ETool tool, EFaceState state)
{
    const int h = 19;
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    // The glyph ink follows the face state. A disabled button draws its accent (plus, arrow,
    // pencil or cross) in this same ink.
    const COLORREF ink = CButtonFace::Ink(state);
    const bool disabled = state == EFaceState::Disabled;
    switch (tool) {
    case ETool::AddCategory:
        DrawFolder(canvas, 6, 2.5, ink, disabled);
        canvas.Fill(Plus(30, 9.5, 4.5, 2.2), disabled ? ink : GREEN);
        break;
    case ETool::AddDocument:
        DrawPage(canvas, 5, 3, 11, 13, ink);
        canvas.Fill(Plus(21.5, 9.5, 4, 2.2), disabled ? ink : GREEN);
        break;
    case ETool::OpenDocument:
        DrawPage(canvas, 3, 3, 10, 13, ink);
        canvas.Fill(CArtShape::Polygon({{11, 8}, {14, 8}, {14, 5.5}, {17.5, 9.5}, {14, 13.5}, {14, 11}, {11, 11}}),
                    disabled ? ink : GREEN);
        break;
    case ETool::AddCompany:
        DrawCard(canvas, 4, 4, ink);
        canvas.Fill(Plus(26, 9.5, 4, 2.2), disabled ? ink : GREEN);
        break;
    // The braces scope the local pencil shape to this case.
    case ETool::EditCompany: {
        DrawCard(canvas, 4, 4, ink);
        CArtShape pencil = CArtShape::Stroke({{21, 15}, {29, 5}}, 3.2);
        canvas.Fill(pencil, disabled ? ink : PAL_GOLD);
        canvas.Fill(pencil.Outline(1.0), ink);
        break;
    }
    case ETool::DeleteCompany:
        DrawCard(canvas, 4, 4, ink);
        canvas.Fill(Cross(26, 9.5, 3.8, 2.4), disabled ? ink : PAL_CORAL);
        break;
    }
    canvas.DrawTo(dc);
}

// Expands to three drawing functions per tool, Normal, Hover and Disabled, each a fixed call to
// DrawTool, so the registrations can name them.
#define SUPPLIER_TOOL(name, width, tool)                                                                             \
    void Draw##name##Normal(CDC& dc) { DrawTool(dc, width, ETool::tool, EFaceState::Normal); }                       \
    void Draw##name##Hover(CDC& dc) { DrawTool(dc, width, ETool::tool, EFaceState::Hover); }                         \
    void Draw##name##Disabled(CDC& dc) { DrawTool(dc, width, ETool::tool, EFaceState::Disabled); }

// These widths (41, 29, 19, 34) repeat the widths in the registrations below, so a change must
// touch both.
SUPPLIER_TOOL(AddCategory, 41, AddCategory)
SUPPLIER_TOOL(AddDocument, 29, AddDocument)
SUPPLIER_TOOL(OpenDocument, 19, OpenDocument)
SUPPLIER_TOOL(AddCompany, 34, AddCompany)
SUPPLIER_TOOL(EditCompany, 34, EditCompany)
SUPPLIER_TOOL(DeleteCompany, 34, DeleteCompany)

// Two 15-pixel icons side by side: a plus (collapsed) and a minus (expanded).
void DrawExpandIcons(CDC& dc)
{
    // Two 15 x 15 icons side by side on steel blue. Each has a navy rounded frame, a
    // white-to-light-steel face and a horizontal bar from x + 4 to x + 11.
    CArtCanvas canvas(30, 15, PAL_STEEL_BLUE);
    for (int i = 0; i < 2; ++i) {
        const double x = 15.0 * i;
        canvas.Fill(CArtShape::RoundRect(x + 1, 1, x + 14, 14, 2), PAL_NAVY);
        canvas.Fill(CArtShape::RoundRect(x + 2, 2, x + 13, 13, 1.5),
                    CArtPaint::Vertical(2, 13, PAL_WHITE, PAL_STEEL_LIGHT));
        canvas.Fill(CArtShape::Rect(x + 4, 7, x + 11, 8), PAL_NAVY);
        // Only the first icon gets the vertical bar, so it reads as a plus and the second as a
        // minus.
        if (i == 0)
            canvas.Fill(CArtShape::Rect(x + 7, 4, x + 8, 11), PAL_NAVY);
    }
    canvas.DrawTo(dc);
}

// The link in three rows of 22: normal, under the pointer, pressed.
void DrawFindLink(CDC& dc)
{
    // Rows are 22 high at 0, 22 and 44, in the order normal, lit and pressed. The 161 x 66 size
    // matches its registration.
    CArtCanvas canvas(161, 66, PAL_FRAME_BACKGROUND);
    const CArtText font("Tahoma Bold", 11);
    const CArtCoverage text = font.Line("Find a service or supplier");
    for (int row = 0; row < 3; ++row) {
        const double top = 22.0 * row;
        const EFaceState state = row == 0 ? EFaceState::Normal : row == 1 ? EFaceState::Hover : EFaceState::Pressed;
        CButtonFace::Draw(canvas, 0, top, 161, top + 22, 5, state);
        // A magnifying glass before the words.
        canvas.Fill(CArtShape::Circle(11, top + 10, 4.5), PAL_NAVY);
        canvas.Fill(CArtShape::Circle(11, top + 10, 3), PAL_PALE_CYAN);
        canvas.Fill(CArtShape::Stroke({{14, top + 13}, {18, top + 17}}, 2.2), PAL_NAVY);
        // Only the pressed row moves the words one pixel right and down; the magnifying glass
        // stays where it is.
        const int shift = row == 2 ? 1 : 0;
        // Centres the words vertically in the 22-pixel row. With text 13 high, (22 - 13) / 2 gives
        // 4 in integer division.
        DrawArtText(canvas, text, 24 + shift, static_cast<int>(top) + (22 - text.height) / 2 + shift,
                    CArtPaint(PAL_NAVY), PAL_WHITE);
    }
    canvas.DrawTo(dc);
}

} // namespace

// Each tool has three entries, plain, lit and disabled, each with its own drawing function. The
// size repeats the SUPPLIER_TOOL width and the fixed height of 19.
ORVANTA_BITMAP(784, 41, 19, BitmapKind::Opaque, "add a document category", DrawAddCategoryNormal);
ORVANTA_BITMAP(783, 41, 19, BitmapKind::Opaque, "add a document category, lit", DrawAddCategoryHover);
ORVANTA_BITMAP(787, 41, 19, BitmapKind::Opaque, "add a document category, disabled", DrawAddCategoryDisabled);
ORVANTA_BITMAP(793, 29, 19, BitmapKind::Opaque, "add a document", DrawAddDocumentNormal);
ORVANTA_BITMAP(792, 29, 19, BitmapKind::Opaque, "add a document, lit", DrawAddDocumentHover);
ORVANTA_BITMAP(796, 29, 19, BitmapKind::Opaque, "add a document, disabled", DrawAddDocumentDisabled);
ORVANTA_BITMAP(822, 19, 19, BitmapKind::Opaque, "open the highlighted document", DrawOpenDocumentNormal);
ORVANTA_BITMAP(823, 19, 19, BitmapKind::Opaque, "open the highlighted document, lit", DrawOpenDocumentHover);
ORVANTA_BITMAP(824, 19, 19, BitmapKind::Opaque, "open the highlighted document, disabled",
               DrawOpenDocumentDisabled);
ORVANTA_BITMAP(774, 34, 19, BitmapKind::Opaque, "add an address", DrawAddCompanyNormal);
ORVANTA_BITMAP(773, 34, 19, BitmapKind::Opaque, "add an address, lit", DrawAddCompanyHover);
ORVANTA_BITMAP(780, 34, 19, BitmapKind::Opaque, "add an address, disabled", DrawAddCompanyDisabled);
ORVANTA_BITMAP(772, 34, 19, BitmapKind::Opaque, "edit the highlighted address", DrawEditCompanyNormal);
ORVANTA_BITMAP(779, 34, 19, BitmapKind::Opaque, "edit the highlighted address, lit", DrawEditCompanyHover);
ORVANTA_BITMAP(778, 34, 19, BitmapKind::Opaque, "edit the highlighted address, disabled", DrawEditCompanyDisabled);
ORVANTA_BITMAP(777, 34, 19, BitmapKind::Opaque, "delete the highlighted address", DrawDeleteCompanyNormal);
ORVANTA_BITMAP(776, 34, 19, BitmapKind::Opaque, "delete the highlighted address, lit", DrawDeleteCompanyHover);
ORVANTA_BITMAP(775, 34, 19, BitmapKind::Opaque, "delete the highlighted address, disabled",
               DrawDeleteCompanyDisabled);
// Registered at 30 x 15, the width of both icons together.
ORVANTA_BITMAP(781, 30, 15, BitmapKind::Opaque, "expand icons: collapsed (plus), expanded (minus)", DrawExpandIcons);
ORVANTA_BITMAP(958, 161, 66, BitmapKind::Opaque, "find a service or supplier link: normal, lit, pressed",
               DrawFindLink);
