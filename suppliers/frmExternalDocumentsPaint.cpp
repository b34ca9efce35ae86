// The external documents screen's paint: the tabs and the list panel, one
// coloured block per category with its document rows, the outline of the
// highlighted item, and after the paint the scroll range and the first
// visit's introduction.

#include "suppliers/frmExternalDocuments.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/CSkinStrips.h"
#include "platform/gdi/CPen.h"
#include "suppliers/SiblingScreens.h"

#include <algorithm>

namespace {

constexpr const char* FORM_NAME = "ExternalDocs";
constexpr UINT EXPAND_ICONS = 781;

const char INTRODUCTION[] =
    "This is the external documents screen.\r\n\r\nIf you already have some files on your PC that are related to "
    "your wedding plan, you can create a link to them here. Double clicking any link will open the associated "
    "file.\r\n\r\nFor more information on how to add documents, click the 'Help' icon at the top of the "
    "screen.\r\n\r\n";

void DrawOutline(CDC* dc, int left, int top, int right, int bottom)
{
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(left, top);
    dc->LineTo(right, top);
    dc->LineTo(right, bottom);
    dc->LineTo(left, bottom);
    dc->LineTo(left, top);
    dc->SelectObject(old);
}

} // namespace

void frmExternalDocuments::OnPaintContent(CDC* dc)
{
    DrawSiblingTabs(dc, ESiblingTab::Documents);
    LayoutList();
    const int s = ScrollAllowance();
    dc->SelectClipRgn(&m_ListRegion);
    dc->SetBkMode(TRANSPARENT);
    // Only the blocks that reach into the list are drawn (the outline's pen
    // reaches a pixel past a block).
    for (CDocumentCategory& category : m_Categories)
        if (category.m_Bottom - m_ScrollOffset + 1 >= m_ListRect.top &&
            category.m_Top - m_ScrollOffset - 1 < m_ListRect.bottom)
            PaintCategory(dc, category, s);
    dc->SelectClipRgn(&m_WindowRegion);
}

void frmExternalDocuments::PaintCategory(CDC* dc, CDocumentCategory& category, int s)
{
    const int top = category.m_Top - m_ScrollOffset;
    const int bottom = category.m_Bottom - m_ScrollOffset;
    // A long block's strip is drawn from its first piece that reaches into
    // the list to its last one there: the same pieces in the same places.
    const int firstPiece = std::max(0, (m_ListRect.top - top) / SKIN_PIECE_HEIGHT);
    const int lastPiece = std::max(0, (m_ListRect.bottom - 1 - top) / SKIN_PIECE_HEIGHT);
    const int from = top + firstPiece * SKIN_PIECE_HEIGHT;
    const int to = std::min(bottom, top + (lastPiece + 1) * SKIN_PIECE_HEIGHT);
    if (category.m_Hover)
        DrawSkinStrip7(dc, 48, from, 445 - s, to - from);
    else
        DrawSkinStrip4(dc, 48, from, 445 - s, to - from);
    CFont* old = dc->SelectObject(&g_FontArial9Bold);
    dc->SetTextColor(RGB(255, 255, 255));
    CRect heading(54, top + 4, 483 - s, top + 24);
    dc->DrawText(category.m_CatName, &heading, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);

    if (category.m_Expanded) {
        dc->SelectObject(&g_FontTahoma85);
        dc->SetTextColor(RGB(0, 0, 0));
        for (const CDocumentEntry& document : InView(category)) {
            const int rowTop = document.m_Top - m_ScrollOffset;
            if (document.m_Hover)
                DrawSkinStrip5(dc, 58, rowTop, 425 - s, 22);
            else
                DrawSkinStrip1(dc, 58, rowTop, 425 - s, 22);
            CRect text(64, rowTop + 4, 489 - 2 * s, rowTop + 22);
            dc->DrawText(document.ShownName(), &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    dc->SelectObject(old);

    if (category.m_Selected)
        DrawOutline(dc, 47, top + 1, 495 - s, bottom);
    if (category.m_Expanded)
        for (const CDocumentEntry& document : InView(category))
            if (document.m_Selected)
                DrawOutline(dc, 58, document.m_Top - m_ScrollOffset + 1, 483 - s, document.m_Bottom - m_ScrollOffset);
    if (category.m_HasDocuments)
        DrawBitmap(dc, EXPAND_ICONS, 30, top + 5, 15, 15, category.m_Expanded ? 15 : 0, 0);
}

// The documents of an expanded category whose rows, or outline a pixel
// past them, reach into the list.
std::span<const CDocumentEntry> frmExternalDocuments::InView(const CDocumentCategory& category) const
{
    const auto& documents = category.m_Documents;
    const auto first = std::partition_point(documents.begin(), documents.end(), [this](const CDocumentEntry& d) {
        return d.m_Bottom - m_ScrollOffset + 1 < m_ListRect.top;
    });
    const auto last = std::partition_point(first, documents.end(), [this](const CDocumentEntry& d) {
        return d.m_Top - m_ScrollOffset - 1 < m_ListRect.bottom;
    });
    return {first, last};
}

void frmExternalDocuments::OnPaint()
{
    const bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (!painting)
        return;
    if (m_FirstPaint || m_ExpandToggled || m_LayoutChanged) {
        m_FirstPaint = m_ExpandToggled = m_LayoutChanged = false;
        UpdateScrollRange();
    }
    if (m_HelpStage == 1 && !m_HelpQueued) {
        m_HelpQueued = true; // queued once; the box then stores the next stage
        RunAfterPaint([this] { ShowHelpStage(INTRODUCTION, 380, 260, 2, FORM_NAME, "Close", 175, 0); });
    }
}
