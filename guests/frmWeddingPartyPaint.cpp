// The wedding party chart's picture, the pointer's hover and the welcome
// text of the first visit.

#include "guests/frmWeddingParty.h"

#include "guests/WeddingPartyRoles.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF BLACK = 0x000000;
constexpr COLORREF WHITE = 0xFFFFFF;
constexpr COLORREF HEADING_FILL = 0xF2D5BD;
constexpr COLORREF ROW_FILL = 0xFFF3DA;
constexpr COLORREF HEADING_LIGHT = 0xF9E9DB;
constexpr COLORREF HEADING_LOWER = 0xEDC53D;
constexpr COLORREF ROW_LOWER = 0xFFE7B3;
constexpr UINT TEXT_FORMAT = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT ARROW_MASKS = 646;
constexpr UINT ARROW_IMAGES = 647;

const char* const WELCOME_TEXT =
    "Welcome to the Wedding Party screen.\r\n\r\nClick the yellow 'Help' icon to get started.";

// One paint's pens and brushes, made once for the whole chart.
struct CChartTools {
    CPen m_Black{PS_SOLID, 1, BLACK};
    CPen m_HeadingLight{PS_SOLID, 1, HEADING_LIGHT};
    CPen m_HeadingLower{PS_SOLID, 1, HEADING_LOWER};
    CPen m_RowLight{PS_SOLID, 1, WHITE};
    CPen m_RowLower{PS_SOLID, 1, ROW_LOWER};
    CBrush m_HeadingFill{HEADING_FILL};
    CBrush m_RowFill{ROW_FILL};
    CBrush m_Hovered{WHITE};
};

// The shape of a box drawn at window y: heading and name rows, light and
// lower edges, as every role's box has them.
class CBoxPainter {
public:
    CBoxPainter(CDC* dc, CChartTools& tools) : m_DC(dc), m_Tools(tools) {}

    void Rect(int left, int top, int right, int bottom, bool hovered, bool heading)
    {
        m_DC->SelectObject(&m_Tools.m_Black);
        m_DC->SelectObject(hovered ? &m_Tools.m_Hovered : heading ? &m_Tools.m_HeadingFill : &m_Tools.m_RowFill);
        m_DC->Rectangle(left, top, right, bottom);
    }
    void HeadingEdges(int x, int y, int w)
    {
        m_DC->SelectObject(&m_Tools.m_HeadingLight);
        DrawPolyline(m_DC, {CPoint(x + 1, y + 17), CPoint(x + 1, y + 1), CPoint(x + w - 1, y + 1)});
        m_DC->SelectObject(&m_Tools.m_HeadingLower);
        DrawPolyline(m_DC, {CPoint(x + 1, y + 17), CPoint(x + w - 1, y + 17)});
    }
    // Row edges for a row whose top is at r.
    void RowEdges(int x, int r, int w)
    {
        m_DC->SelectObject(&m_Tools.m_RowLight);
        DrawPolyline(m_DC, {CPoint(x + 1, r + 16), CPoint(x + 1, r), CPoint(x + w - 1, r)});
        m_DC->SelectObject(&m_Tools.m_RowLower);
        DrawPolyline(m_DC, {CPoint(x + 1, r + 16), CPoint(x + w - 1, r + 16)});
    }
    void Text(const CString& text, int left, int top, int right, int bottom, CFont& font)
    {
        m_DC->SelectObject(&font);
        CRect rect(left, top, right, bottom);
        m_DC->DrawText(text, &rect, TEXT_FORMAT);
        m_DC->SelectObject(&g_FontTahoma85Bold);
    }
    void Lines(std::initializer_list<CPoint> points)
    {
        m_DC->SelectObject(&m_Tools.m_Black);
        DrawPolyline(m_DC, points);
    }

private:
    CDC* m_DC;
    CChartTools& m_Tools;
};

} // namespace

void frmWeddingParty::OnPaintContent(CDC* dc)
{
    const int s = m_ScrollOffset;
    const CWeddingPartyChart chart = Chart();
    CChartTools tools;
    CBoxPainter box(dc, tools);
    dc->SelectClipRgn(&m_ListRegion);
    CPen* oldPen = dc->SelectObject(&tools.m_Black);
    CBrush* oldBrush = dc->SelectObject(&tools.m_HeadingFill);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(BLACK);

    // The title box and its lines down to the bride and the groom.
    box.Rect(315, 102 - s, 459, 121 - s, false, true);
    dc->SelectObject(&tools.m_HeadingLight);
    DrawPolyline(dc, {CPoint(316, 119 - s), CPoint(316, 103 - s), CPoint(457, 103 - s)});
    dc->SelectObject(&tools.m_HeadingLower);
    DrawPolyline(dc, {CPoint(316, 119 - s), CPoint(457, 119 - s)});
    box.Lines({CPoint(385, 120 - s), CPoint(385, 130 - s), CPoint(207, 130 - s), CPoint(207, 141 - s)});
    box.Lines({CPoint(385, 130 - s), CPoint(567, 130 - s), CPoint(567, 141 - s)});
    box.Text("The Wedding Party", 315, 102 - s, 459, 121 - s, g_FontTahoma85Bold);

    // Lines that join two boxes, by the box that draws them (chart y).
    auto connectors = [&](int kind) {
        auto pair = [&](int x1, int x2, int top, int bottom) {
            box.Lines({CPoint(x1, top - s), CPoint(x1, bottom - s)});
            box.Lines({CPoint(x2, top - s), CPoint(x2, bottom - s)});
        };
        switch (kind) {
        case 1:
        case 2: {
            int c = kind == 1 ? 207 : 567;
            box.Lines({CPoint(c, 176 - s), CPoint(c, 184 - s), CPoint(c - 66, 184 - s), CPoint(c - 66, 204 - s)});
            box.Lines({CPoint(c, 184 - s), CPoint(c + 66, 184 - s), CPoint(c + 66, 204 - s)});
            break;
        }
        case 3:
            pair(141, 273, 230, 250);
            break;
        case 5:
            pair(501, 633, 230, 250);
            break;
        case 7:
            pair(141, 273, 283, 303);
            break;
        case 8:
            pair(501, 633, 283, 303);
            break;
        case 11: {
            int bottom = chart.PageBoysTop() + chart.BoxHeight(11);
            pair(141, 273, bottom, bottom + 17);
            break;
        }
        case 13:
            pair(141, 273, chart.FlowerGirlsTop() + chart.BoxHeight(12), chart.OtherMembersTop());
            break;
        case 14:
            pair(501, 633, PARTY_LIST_TOP + chart.BoxHeight(10), chart.OtherMembersTop());
            break;
        default:
            break;
        }
    };

    // Every group of the role's side with its title: each writes its names.
    auto groupsOf = [&](int kind) {
        const CPartyRole* role = FindPartyRole(kind);
        const CString side = role->m_Bride ? "Bride" : "Groom";
        const CArray<CWeddingPartyGroup>& groups = side == "Bride" ? m_BrideGroups : m_GroomGroups;
        std::vector<const CWeddingPartyGroup*> named;
        for (int i = 0; i < GroupCount(side); ++i)
            if (groups[i].m_Title == role->m_Title && groups[i].m_MemberCount > 0)
                named.push_back(&groups[i]);
        return named;
    };

    for (int kind = 1; kind <= PARTY_SINGLE_ROLES; ++kind) {
        const CPartyBox b = chart.Box(kind);
        const int x = b.m_X, y = b.m_Y - s, w = b.m_Width;
        box.Rect(x, y, x + w, y + 18, m_HoverKind == kind, true);
        box.Rect(x, y + 18, x + w, y + 36, m_HoverKind == kind + PARTY_MEMBER_KIND, false);
        box.HeadingEdges(x, y, w);
        box.RowEdges(x, y + 18, w);
        connectors(kind);
        box.Text(FindPartyRole(kind)->m_BoxHeading, x, y, x + w, y + 18, g_FontTahoma85Bold);
        if (m_SelectionKind == kind)
            DrawSelectionFrame(x, y, x + w, y + 36, dc, BLACK);
        for (const CWeddingPartyGroup* group : groupsOf(kind))
            box.Text(group->m_Members[0].m_Title, x, y + 18, x + w, y + 36, g_FontTahoma85);
        if (m_SelectionKind == kind + PARTY_MEMBER_KIND)
            DrawSelectionFrame(x, y + 18, x + w, y + 36, dc, BLACK);
    }

    // A list draws only its rows that reach into the view: all a row draws,
    // its selection frame included, lies within a pixel above it and its
    // bottom edge.
    auto drawList = [&](int kind) {
        const CPartyBox b = chart.Box(kind);
        const int x = b.m_X, y = b.m_Y - s, w = b.m_Width;
        const int rows = std::max(chart.MemberCount(kind), 1);
        const int rowsTop = y + PARTY_ROW_HEIGHT;
        const int above = kViewTop - PARTY_ROW_HEIGHT - rowsTop; // rows starting before it end above the view
        const int below = kViewBottom - rowsTop;                  // rows starting after it begin below the view
        const int first = above > 0 ? (above + PARTY_ROW_STEP - 1) / PARTY_ROW_STEP : 0;
        const int last = below >= 0 ? std::min(rows - 1, below / PARTY_ROW_STEP) : -1;
        const std::vector<const CWeddingPartyGroup*> named = groupsOf(kind);
        box.Rect(x, y, x + w, y + 18, m_HoverKind == kind, true);
        for (int i = first; i <= last; ++i) {
            const int r = rowsTop + PARTY_ROW_STEP * i;
            box.Rect(x, r, x + w, r + 18, m_HoverKind == kind + PARTY_MEMBER_KIND && m_HoverIndex == i, false);
            for (const CWeddingPartyGroup* group : named)
                if (i < group->m_MemberCount)
                    box.Text(group->m_Members[i].m_Title, x, r, x + w, r + 18, g_FontTahoma85);
        }
        box.HeadingEdges(x, y, w);
        for (int i = first; i <= last; ++i)
            box.RowEdges(x, rowsTop + PARTY_ROW_STEP * i, w);
        connectors(kind);
        box.Text(FindPartyRole(kind)->m_BoxHeading, x, y, x + w, y + 18, g_FontTahoma85Bold);
        if (m_SelectionKind == kind)
            DrawSelectionFrame(x, y, x + w, y + chart.BoxHeight(kind), dc, BLACK);
        if (m_SelectionKind == kind + PARTY_MEMBER_KIND && m_SelectedMember >= first && m_SelectedMember <= last) {
            const int r = rowsTop + PARTY_ROW_STEP * m_SelectedMember;
            DrawSelectionFrame(x, r, x + w, r + 18, dc, BLACK);
        }
    };
    drawList(9);
    drawList(10);
    // From the bridesmaids down to the page boys.
    const int h9 = chart.BoxHeight(9);
    box.Lines({CPoint(141, 302 + h9 - s), CPoint(141, 319 + h9 - s)});
    box.Lines({CPoint(273, 302 + h9 - s), CPoint(273, 319 + h9 - s)});
    for (int kind = 11; kind <= 14; ++kind)
        drawList(kind);

    if (m_PartyHeight > PARTY_VIEW_HEIGHT)
        DrawScrollArrows(dc);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldFont);
    dc->SelectClipRgn(nullptr);

    if (m_HelpStage == HELP_STAGE_FIRST) {
        // The stage moves before the box shows, so the paints behind it do not show it again.
        m_HelpStage = 2;
        RunAfterPaint([] { CHelpStages::Show(WELCOME_TEXT, 340, 200, 2, kFormName, "Close", 130, 82); });
    }
}

void frmWeddingParty::DrawSelectionFrame(int left, int top, int right, int bottom, CDC* dc, COLORREF colour)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    DrawPolyline(dc, {CPoint(left, top), CPoint(right - 1, top), CPoint(right - 1, bottom - 1),
                      CPoint(left, bottom - 1), CPoint(left, top), CPoint(right - 1, top)});
    DrawPolyline(dc, {CPoint(left - 1, top - 1), CPoint(right, top - 1), CPoint(right, bottom),
                      CPoint(left - 1, bottom), CPoint(left - 1, top - 1), CPoint(right, top - 1)});
    dc->SelectObject(old);
}

// The up arrow (cell 1 of the strips) and the down arrow (cell 5) stay put
// while the chart scrolls.
void frmWeddingParty::DrawScrollArrows(CDC* dc)
{
    DrawMaskedBitmap(dc, ARROW_IMAGES, ARROW_MASKS, 378, 84, 20, 20, 20, 0);
    DrawMaskedBitmap(dc, ARROW_IMAGES, ARROW_MASKS, 378, 518, 20, 20, 100, 0);
}

// The hover follows the move's own position; the highlight shows with the
// next paint.
void frmWeddingParty::OnMouseMove(UINT flags, CPoint point)
{
    UpdateHover(point);
    frmBase::OnMouseMove(flags, point);
}

void frmWeddingParty::UpdateHover(CPoint point)
{
    ClearHover();
    CPartyChartHit hit = Chart().HitTest(point, m_ScrollOffset, false);
    m_HoverKind = hit.m_Kind;
    m_HoverIndex = hit.m_Index;
}

void frmWeddingParty::ClearHover()
{
    m_HoverKind = 0;
    m_HoverIndex = 0;
}
