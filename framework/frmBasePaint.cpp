// Painting of the form base: the frame background built once per window,
// the skin strips, letter texts, the element painter and the paint of every
// form (all into the memory DC, then one transfer to the window).

#include "framework/frmBase.h"

#include "framework/BitmapRoutines.h"
#include "framework/CFrameLayout.h"
#include "framework/LineRoutines.h"
#include "platform/ui/CPaintDC.h"

namespace {

// COLORREF constants use the Windows 0x00BBGGRR byte order.
constexpr COLORREF FRAME_BACKGROUND = 0xECCBB3;
constexpr COLORREF FRAME_BAND = 0xFDF0DF;
constexpr COLORREF CAPTION_BAR = 0xC8AA96;
constexpr COLORREF HEADING_STRIP = 0xD4AB90;
// One colour per row, drawn as the three lines under the caption bar.
constexpr COLORREF CAPTION_LINES[3] = {0xB49885, 0x9F8370, 0x6C513D}; // rows 23, 24, 25
constexpr COLORREF MENU_PANEL = 0xCAA99D;
constexpr COLORREF MENU_PANEL_HEADER = 0xAA8E84;
constexpr COLORREF MENU_PANEL_INNER_LINE = 0x907166;

constexpr UINT HEADING_LETTER_BITMAP = 936;
constexpr UINT MENU_TITLE_LETTER_BITMAP = 933;
constexpr UINT MENU_ITEM_LETTER_BITMAP = 935;
constexpr UINT MENU_ITEM_BACKGROUND = 696;
constexpr UINT CAPTION_DIVIDER = 731;

void FillBox(CDC* dc, const CRect& r, COLORREF colour)
{
    dc->FillSolidRect(r.left, r.top, r.Width(), r.Height(), colour);
}

} // namespace

void frmBase::BuildFrame(int width, int height)
{
    m_FrameBitmap = std::make_unique<CBitmap>();
    m_MemBitmap = std::make_unique<CBitmap>();
    m_FrameDC = std::make_unique<CDC>();
    m_FrameDC->CreateCompatibleDC(nullptr);
    m_FrameBitmap->CreateCompatibleBitmap(m_FrameDC.get(), width, height);
    m_MemBitmap->CreateCompatibleBitmap(m_FrameDC.get(), width, height);
    // The original bitmap is kept so the frame DC can be restored later.
    m_FrameOldBitmap = m_FrameDC->SelectObject(m_FrameBitmap.get());
    CDC* dc = m_FrameDC.get();

    CFrameLayout f = CFrameLayout::Compute(width, height, m_BorderWidth, m_RightBand, m_BottomBand, m_TopBand);
    dc->FillSolidRect(0, 0, width, height, FRAME_BACKGROUND);
    // The background is filled first, then the bands, caption bar and heading strip over it; a
    // later fill covers an earlier one wherever they overlap.
    for (const CRect& band : {f.m_TopBand, f.m_BottomBand, f.m_LeftBand, f.m_RightBand})
        FillBox(dc, band, FRAME_BAND);
    FillBox(dc, f.m_CaptionBar, CAPTION_BAR);
    FillBox(dc, f.m_HeadingStrip, HEADING_STRIP);

    for (int i = 0; i < 3; ++i) {
        CPen pen(PS_SOLID, 1, CAPTION_LINES[i]);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(0, 23 + i);
        dc->LineTo(width, 23 + i);
        dc->SelectObject(old);
    }
    // The black border is 2 pixels wide and traces the edge clockwise, closing at (1,0).
    CPen border(PS_SOLID, 2, 0);
    CPen* old = dc->SelectObject(&border);
    dc->MoveTo(1, 1);
    dc->LineTo(width - 1, 1);
    dc->LineTo(width - 1, height - 1);
    dc->LineTo(1, height - 1);
    dc->LineTo(1, 0);
    dc->SelectObject(old);

    // The heading is drawn into the frame bitmap, which OnPaint copies as it is.
    DrawLetterText(dc, HEADING_LETTER_BITMAP, ELetterSet::Heading, m_Heading, f.m_HeadingOrigin.x, f.m_HeadingOrigin.y);
    if (m_ShowMenuPanels)
        DrawMenuPanels(dc);
    // Skin strips are loaded only here, so a form that never builds a frame has none.
    LoadSkinStrips();
    // The loop stops at the count or the capacity, whichever comes first; each divider is drawn 42
    // pixels right of its stored x, 2 wide by 24 tall, at y 2.
    for (int i = 0; i < m_CaptionDividerCount && i < CAPTION_DIVIDER_CAPACITY; ++i)
        DrawBitmap(dc, CAPTION_DIVIDER, m_CaptionDividers[i] + 42, 2, 2, 24, 0, 0);
}

void frmBase::DrawMenuPanels(CDC* dc)
{
    CPen black(PS_SOLID, 1, 0);
    CPen inner(PS_SOLID, 1, MENU_PANEL_INNER_LINE);
    for (int i = 0; i < m_MenuPanelCount && i < MENU_PANEL_CAPACITY; ++i) {
        // Panels are 233 wide and 243 apart, leaving a 10-pixel gap: panel 0 starts at x 28 and
        // panel 1 at 271.
        int x = 28 + 243 * i;
        dc->FillSolidRect(x, 92, 233, 446, MENU_PANEL);
        dc->FillSolidRect(x, 92, 233, 32, MENU_PANEL_HEADER);
        CPen* old = dc->SelectObject(&black);
        DrawOutline(dc, x, 92, x + 233, 538);
        // The inner line runs one pixel inside the black outline.
        dc->SelectObject(&inner);
        DrawOutline(dc, x + 1, 93, x + 232, 537);
        dc->SelectObject(old);
        DrawLetterText(dc, MENU_TITLE_LETTER_BITMAP, ELetterSet::Menu, m_MenuPanelTitles[i], x + 12, 101);
        for (int j = 0; j < m_MenuItemCounts[i] && j < MENU_PANEL_ITEMS; ++j) {
            // Items are 38 tall and 39 apart, starting at y 131; item j of panel i is read from a
            // flat array holding MENU_PANEL_ITEMS entries per panel.
            int y = 131 + 39 * j;
            DrawBitmap(dc, MENU_ITEM_BACKGROUND, x + 6, y, 224, 38, 0, 0);
            DrawLetterText(dc, MENU_ITEM_LETTER_BITMAP, ELetterSet::Menu, m_MenuItems[MENU_PANEL_ITEMS * i + j], x + 28,
                           y + 13);
        }
    }
}

void frmBase::LoadSkinStrips()
{
    for (int i = 0; i < SKIN_STRIPS; ++i) {
        m_SkinBitmap[i].LoadBitmap(CSkinStrips::SlotBitmaps[i]);
        m_SkinDC[i].CreateCompatibleDC(m_FrameDC.get());
        m_SkinOldBitmap[i] = m_SkinDC[i].SelectObject(&m_SkinBitmap[i]);
    }
}

void frmBase::DrawLetterText(CDC* dc, UINT letterBitmap, ELetterSet set, const CString& text, int x, int y)
{
    const int* glyphX = set == ELetterSet::Heading ? m_HeadingGlyphX : m_MenuGlyphX;
    const int* glyphWidth = set == ELetterSet::Heading ? m_HeadingGlyphWidth : m_MenuGlyphWidth;
    std::vector<CLetterCopy> copies = CLetterText::Layout(set, text, glyphX, glyphWidth);
    // Empty layouts skip loading the bitmap, and a failed load draws nothing, without any notice.
    if (copies.empty())
        return;
    CBitmap letters;
    if (!letters.LoadBitmap(letterBitmap))
        return;
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&letters);
    int height = letters.GetSize().cy;
    for (const CLetterCopy& c : copies)
        dc->BitBlt(x + c.m_Offset, y, c.m_Width, height, &source, c.m_SourceX, 0, SRCCOPY);
    // The old bitmap is selected back before letters goes out of scope.
    source.SelectObject(old);
}

void frmBase::DrawSkinStrip(int strip, CDC* dc, int x, int y, int width, int height)
{
    int slot = CSkinStrips::SlotOfStrip(strip);
    // A strip with no slot, or whose bitmap never loaded, draws nothing.
    if (slot < 0 || !m_SkinBitmap[slot].GetSafeHandle())
        return; // the strips exist only on framed forms
    int offset = 0;
    // Every piece copies from the strip bitmap's top-left corner, and the next piece starts where
    // the last one ended.
    for (int piece : CSkinStrips::Pieces(height)) {
        dc->BitBlt(x, y + offset, width, piece, &m_SkinDC[slot], 0, 0, SRCCOPY);
        offset += piece;
    }
}

// Both hooks are empty in the base: content is painted after the frame copy and before the
// elements, the overlay after them.
void frmBase::OnPaintContent(CDC*) {}

void frmBase::OnPaintOverlay(CDC*) {}

void frmBase::OnPaint()
{
    CPaintDC dc(this);
    if (!m_MemDC)
        return; // the window is being destroyed
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    int height = client.Height();
    // The memory DC is created on the first paint, compatible with the window's paint DC.
    if (!m_MemDC->GetSafeHdc())
        m_MemDC->CreateCompatibleDC(&dc);
    // A form without a frame still paints through a canvas of its own.
    if (!m_MemBitmap) {
        m_MemBitmap = std::make_unique<CBitmap>();
        m_MemBitmap->CreateCompatibleBitmap(&dc, width, height);
    }
    CBitmap* oldBitmap = m_MemDC->SelectObject(m_MemBitmap.get());
    CFont* oldFont = m_MemDC->GetCurrentFont();
    // The frame goes down first because everything else paints over it.
    if (m_FrameDC)
        m_MemDC->BitBlt(0, 0, width, height, m_FrameDC.get(), 0, 0, SRCCOPY);
    OnPaintContent(m_MemDC.get());
    PaintElements();
    OnPaintOverlay(m_MemDC.get());
    // The finished picture reaches the window in one copy, so the window never shows a
    // half-painted form.
    dc.BitBlt(0, 0, width, height, m_MemDC.get(), 0, 0, SRCCOPY);
    // A changed scroll bar asks for another paint.
    if (m_ScrollBar.HasChanged())
        Invalidate(FALSE);
    // The font and bitmap are put back, since painters may select others into the memory DC.
    m_MemDC->SelectObject(oldFont);
    m_MemDC->SelectObject(oldBitmap);
}

void frmBase::PaintElements()
{
    CDC* dc = m_MemDC.get();
    if (!m_QuitPollStarted) {
        // The quit poll is started on the first paint only, at 100 ms.
        SetTimer(IDT_QUITPOLL, 100, nullptr);
        m_QuitPollStarted = true;
    }
    for (CToolButton& button : m_ToolButtons) {
        button.Draw(dc);
        if (button.m_Tip.m_Shown)
            button.m_Tip.Paint(dc);
    }
    for (CTextBox& box : m_TextBoxes)
        if (box.m_Enabled)
            box.Paint(); // into the memory DC its adder gave it
    for (CTextArea& area : m_TextAreas)
        area.Paint(dc);
    bool repaint = false;
    for (CDropDownBox& box : m_DropDowns) {
        if (!box.m_Visible)
            continue;
        box.Paint(dc);
        // List flags are consumed here: a choice queues a repaint, and a close by Tab moves focus
        // to the element after this drop-down; a single Invalidate at the end covers both.
        if (box.m_List && box.m_List->m_Chosen) {
            box.m_List->m_Chosen = 0;
            repaint = true;
        }
        if (box.m_List && box.m_List->m_ClosedByTab) {
            box.m_List->m_ClosedByTab = 0;
            FocusNextElement(box.m_TabIndex);
            repaint = true;
        }
    }
    for (CCheckBox& box : m_CheckBoxes)
        if (box.m_Visible)
            box.Paint(dc);
    for (CSpinBox& box : m_SpinBoxes)
        box.Paint(dc);
    // Later kinds are painted over earlier ones, so the scroll bar and the tips come last and end
    // up on top.
    for (CPushButton& button : m_PushButtons)
        button.Paint(dc);
    for (CLabel& label : m_Labels)
        if (label.m_Visible)
            label.Paint(dc);
    for (CSeparator& separator : m_Separators)
        separator.Paint(dc);
    for (CIconDropper& dropper : m_IconDroppers)
        dropper.Paint(dc);
    if (m_ScrollBar.m_Visible)
        m_ScrollBar.Paint(dc);
    if (m_ElementTip.m_Shown)
        m_ElementTip.Paint(dc);
    if (m_BalloonTip.m_Shown)
        m_BalloonTip.Draw(dc);
    if (repaint)
        Invalidate(FALSE);
}
