// The supplier directory's paint and pointer: the search button, the result
// line, one card per advert with its address, links, banner and
// description; the hot spots of the cards and what a press on them does.

#include "suppliers/frmSupplierSearch.h"

#include "data/DatabaseRoutines.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNavigationState.h"
#include "plan/addressbook/CAddressBookChanges.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "platform/gdi/CPen.h"
#include "suppliers/SiblingScreens.h"
#include "suppliers/SupplierLinks.h"

#include "suppliers/SupplierSearchRead.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The screen named as the requester in every RequestScreen call this file makes.
constexpr const char* SCREEN_KEY = "ADVERTISERS";
constexpr UINT SEARCH_BUTTON = 801;
constexpr UINT BANNER_PLACEHOLDER = 803;
// Every x that is written as a literal minus A moves left by 22 pixels, so the card, its links and
// its text box all end 22 pixels short of the right edge.
constexpr int A = 22; // the scroll bar's allowance at every card's right
constexpr int MAX_BANNER_WIDTH = 468;
// Until its card is read, a card counts as one with a two-line address,
// both links and a two-line description.
constexpr int UNREAD_CARD_HEIGHT = 23 + 2 * 13 + 6 + 14 + 14 + 6 + 26 + 18;
constexpr int MEASURE_BATCH = 200; // cards read in the background at a time
constexpr int READ_AHEAD = 40;     // cards read at once as the list reaches them
constexpr COLORREF LINK = RGB(51, 82, 129);
constexpr COLORREF LINK_HOVER = RGB(120, 157, 178);
constexpr UINT LINE = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
const char MENTION[] = "Please mention Orvanta when contacting the services listed below";

// A value of a single space counts as empty, so an address part stored as " " prints no blank
// line.
bool HasText(const CString& text)
{
    return !text.IsEmpty() && text != " ";
}

// Selects a one-pixel solid pen for the line and restores the previous pen afterwards. GDI's
// LineTo leaves the end point itself unpainted.
void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SelectObject(old);
}

// Draws a link's text and gives its right edge.
int DrawLinkText(CDC* dc, const CString& text, int x, int y, bool hover)
{
    CFont* old = dc->SelectObject(hover ? &g_FontTahoma13Underline : &g_FontTahoma85);
    dc->SetTextColor(hover ? LINK_HOVER : LINK);
    // The text is measured with DT_CALCRECT before it is drawn. The returned right edge is
    // therefore the text's own width, capped at the card's text edge. HitTestCards uses this edge
    // as the right side of the link's hot spot.
    CRect r(x, y, 527 - A, y + 14);
    dc->DrawText(text, &r, LINE | DT_CALCRECT);
    CRect drawn(x, y, 527 - A, y + 14);
    dc->DrawText(text, &drawn, LINE);
    dc->SelectObject(old);
    dc->SetTextColor(RGB(0, 0, 0));
    return std::min(r.right, 527 - A);
}

} // namespace

// Passed as the subject of every mail opened from an advert's email link.
const char frmSupplierSearch::MAIL_SUBJECT[] = "Enquiry From Orvanta User [Please don't delete this subject]";

// --- layout

const CSupplierAdvert& frmSupplierSearch::Advert(int index)
{
    // Adverts are kept by result index. On a miss, only this one advert is read. LoadAdverts
    // always leaves an entry for each index it handles, so the returned reference is valid until
    // that entry is erased.
    auto kept = m_Adverts.find(index);
    if (kept != m_Adverts.end())
        return kept->second;
    LoadAdverts(index, index + 1);
    return m_Adverts[index];
}

// A card keeps the facts its layout was made with, and an advert that can
// no longer be read keeps its name.
void frmSupplierSearch::LoadAdverts(int from, int to)
{
    // Only indices with no kept advert are collected, so a repeated call for the same range reads
    // nothing.
    std::vector<std::int64_t> rowIDs;
    std::unordered_map<std::int64_t, int> indexOf;
    for (int i = from; i < to; ++i)
        if (!m_Adverts.contains(i)) {
            // The card is read first so that its m_Facts are ready to be copied into the advert
            // below. ReadCard may read up to READ_AHEAD further cards along with it.
            ReadCard(i);
            rowIDs.push_back(m_Results[static_cast<size_t>(i)].m_RowID);
            indexOf[rowIDs.back()] = i;
        }
    // Rows that the read does not return get no advert here. The loop below then creates a default
    // one for them through m_Adverts[index].
    ReadAdverts(rowIDs, [&](std::int64_t rowID, CSupplierAdvert& advert) {
        auto index = indexOf.find(rowID);
        if (index != indexOf.end())
            m_Adverts[index->second] = advert;
    });
    for (const auto& [rowID, index] : indexOf) {
        CSupplierAdvert& advert = m_Adverts[index];
        const CSupplierResult& result = m_Results[static_cast<size_t>(index)];
        if (advert.CompanyDisplayName.IsEmpty())
            advert.CompanyDisplayName = result.CompanyDisplayName;
        // The advert takes the facts the card was laid out with, so PaintCard draws exactly the
        // lines that CardHeight counted.
        advert.m_Facts = result.m_Facts;
    }
}

void frmSupplierSearch::ForgetAdvertsOutOfView()
{
    // Keeps only the adverts of the cards painted last, so the cache never grows beyond the
    // visible range.
    std::erase_if(m_Adverts, [&](const auto& kept) { return kept.first < m_PaintedFrom || kept.first >= m_PaintedTo; });
}

// Measured once per result, as its card is read: the text never changes
// while it is shown.
int frmSupplierSearch::DescriptionHeight(const CString& text)
{
    // The memory DC is used when it exists. Otherwise a temporary screen-compatible DC is used, so
    // cards can be measured before the first paint.
    CDC* dc = m_MemDC.get();
    CDC measuring;
    if (!dc) {
        measuring.CreateCompatibleDC(nullptr);
        dc = &measuring;
    }
    CFont* old = dc->SelectObject(&g_FontTahoma85);
    // The 500 bottom is only a starting value: DT_CALCRECT with DT_WORDBREAK moves the bottom to
    // fit the wrapped text at a width of 448 - A pixels.
    CRect r(0, 0, 448 - A, 500);
    dc->DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    dc->SelectObject(old);
    return r.Height();
}

void frmSupplierSearch::ReadCard(int index)
{
    // A card that is already read costs nothing. Otherwise this card and the unread ones after it
    // are read together, up to READ_AHEAD of them.
    if (!m_Results[static_cast<size_t>(index)].m_CardRead)
        ReadCards(index, READ_AHEAD);
}

// A row gone since the search reads as a plain card without its texts.
void frmSupplierSearch::ReadCards(int from, int most)
{
    std::vector<std::int64_t> rowIDs;
    std::unordered_map<std::int64_t, int> indexOf;
    // Read cards are skipped and do not count toward most. Each chosen card is reset to a basic
    // card and marked read before the query runs, so the query is never repeated for it.
    for (int i = from; i < ResultCount() && static_cast<int>(rowIDs.size()) < most; ++i) {
        CSupplierResult& result = m_Results[static_cast<size_t>(i)];
        if (result.m_CardRead)
            continue;
        rowIDs.push_back(result.m_RowID);
        indexOf[result.m_RowID] = i;
        result.m_Facts = CAdvertFacts();
        result.m_Facts.m_ContentFlags = ADVERT_BASIC;
        result.m_CardRead = true;
    }
    ReadAdvertCards(rowIDs, [&](const CAdvertCard& card) {
        auto index = indexOf.find(card.m_RowID);
        if (index == indexOf.end())
            return;
        CSupplierResult& result = m_Results[static_cast<size_t>(index->second)];
        result.m_Facts = card.m_Facts;
        // -1 marks a card with no banner, and BannerOf returns null for it. AddBanner gives cards
        // that share a file the same index.
        result.m_Banner = card.m_BannerFile.IsEmpty() ? -1 : AddBanner(card.m_BannerFile);
        result.m_DescriptionHeight = result.Has(ADVERT_TEXT) ? DescriptionHeight(card.m_Description) : 0;
    });
    // The heights of the cards just read have changed, so the layout must be made again.
    m_CardsLaidOut = false;
}

// The height must follow the same steps PaintCard takes down the card. For example, a card with
// text and a loaded banner, two address lines, email, no telephone or website, a text height of 26
// and a banner height of 60 gives 23 + 26 + 6 + 14 + 6 + (34 + 80 + 8) = 197.
int frmSupplierSearch::CardHeight(int index, bool measure)
{
    // With measure false, an unread card returns the estimate and the database is not read.
    if (measure)
        ReadCard(index);
    const CSupplierResult& advert = m_Results[static_cast<size_t>(index)];
    if (!advert.m_CardRead)
        return UNREAD_CARD_HEIGHT;
    const CAdvertFacts& facts = advert.m_Facts;
    const bool text = advert.Has(ADVERT_TEXT);
    const bool banner = advert.Has(ADVERT_BANNER);
    const int textH = text ? advert.m_DescriptionHeight : 0;
    const int addrH = 13 * facts.m_AddressLines;
    const CSupplierBanner* picture = BannerOf(advert);
    const bool bannerLoaded = picture && picture->m_Loaded;
    int h = 23;
    if (facts.m_ShowCompanyAddress) {
        h += addrH;
    } else {
        h += facts.m_ShowCity && facts.m_HasCity ? 13 : 0;
        h += facts.m_ShowZip && facts.m_HasPostcode ? 13 : 0;
    }
    h += facts.m_ShowTelephone ? 13 : 0;
    bool emailGap = false;
    if (advert.Has(ADVERT_EMAIL)) {
        if (addrH > 0) {
            h += 6;
            emailGap = true;
        }
        h += 14;
    }
    if (advert.Has(ADVERT_WEBSITE)) {
        if (addrH > 0 && !emailGap)
            h += 6;
        h += 14;
    }
    if ((text || banner) && (addrH > 0 || advert.Has(ADVERT_EMAIL) || advert.Has(ADVERT_WEBSITE)))
        h += 6;
    // The placeholder counts as 72 pixels tall when the banner is shown alone, and as 92 when it
    // is shown with text.
    if (text && banner)
        h += (textH + 8) + (bannerLoaded ? picture->m_Height + 20 : 92) + 8;
    else if (banner)
        h += (bannerLoaded ? picture->m_Height : 72) + 14;
    else if (text)
        h += textH + 18;
    return h;
}

void frmSupplierSearch::LayoutCards(int measureThrough)
{
    // Tops and bottoms are kept in list coordinates: the first card starts at 130, and the view
    // ends at 532 plus the scroll offset.
    const int viewBottom = 532 + m_ScrollOffset;
    bool unread = false;
    int y = 130;
    m_FirstUnmeasured = 0;
    for (int i = 0; i < ResultCount(); ++i) {
        CSupplierResult& advert = m_Results[static_cast<size_t>(i)];
        // Cards are read only while every earlier card is read. After the first unread card, each
        // card takes the estimate, because its top already rests on a guess. m_FirstUnmeasured
        // ends as the index of that first unread card.
        const bool measure = !unread && (y <= viewBottom || i <= measureThrough);
        advert.m_CardTop = y;
        // The 3 and the 11 give a 14-pixel step between cards. For example, a card at 130 that is
        // 119 tall has its bottom at 252, and the next card starts at 263.
        advert.m_CardBottom = y + CardHeight(i, measure) + 3;
        unread |= !advert.m_CardRead;
        if (!unread)
            m_FirstUnmeasured = i + 1;
        y = advert.m_CardBottom + 11;
    }
    m_CardsLaidOut = true;
    m_LaidOutCount = ResultCount();
    // IDT_MEASURECARDS is set with no delay whenever any card was left unread.
    if (unread)
        SetTimer(IDT_MEASURECARDS, 0);
}

void frmSupplierSearch::LayoutCardsForView()
{
    // The layout is made again only when it is stale, when the count has changed, or when an
    // unread card starts at or above the view's bottom. At offset 0, a first unread card with a
    // top of 600 needs no relayout.
    const bool viewMeasured = m_FirstUnmeasured >= ResultCount()
                              || m_Results[static_cast<size_t>(m_FirstUnmeasured)].m_CardTop > 532 + m_ScrollOffset;
    if (!m_CardsLaidOut || m_LaidOutCount != ResultCount() || !viewMeasured)
        LayoutCards();
}

// The cards before m_ReadThrough are all read: each batch goes on from
// where the last one ended.
bool frmSupplierSearch::MeasureMoreCards()
{
    // Skips the run of read cards at the front, reads the next MEASURE_BATCH unread ones, and
    // skips again. True means every card is read.
    while (m_ReadThrough < ResultCount() && m_Results[static_cast<size_t>(m_ReadThrough)].m_CardRead)
        ++m_ReadThrough;
    ReadCards(m_ReadThrough, MEASURE_BATCH);
    while (m_ReadThrough < ResultCount() && m_Results[static_cast<size_t>(m_ReadThrough)].m_CardRead)
        ++m_ReadThrough;
    return m_ReadThrough >= ResultCount();
}

// --- paint

void frmSupplierSearch::OnPaintContent(CDC* dc)
{
    RefreshLocationLists();
    DrawSkinStrip4(dc, 22, 98, 517, 442);
    dc->FillSolidRect(22, 98, 517, 25, RGB(119, 146, 187));
    // The last argument picks the button's image by state: 22 when pressed, 44 when hovered, 0
    // otherwise. A press wins over a hover.
    DrawBitmap(dc, SEARCH_BUTTON, m_SearchButtonX, 73, 68, 22, 0, m_SearchPressed ? 22 : m_SearchHover ? 44 : 0);
    dc->SetBkMode(TRANSPARENT);
    CFont* old = dc->SelectObject(&g_FontTahoma16Bold);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect label(24, 76, 500, 101);
    dc->DrawText("Search In:", &label, LINE);
    if (!m_StatusText.IsEmpty()) {
        dc->FillSolidRect(22, 103, 517, 16, RGB(119, 146, 187));
        dc->SelectObject(&g_FontTahoma85Bold);
        dc->SetTextColor(RGB(255, 255, 255));
        // Find returning 0 means the status starts with the phrase, so both no-results texts are
        // shown as they are. Any other status is replaced on screen by MENTION.
        const bool none = m_StatusText.Find("No results found") == 0;
        CRect status(32, 104, 539, 119);
        dc->DrawText(none ? m_StatusText : CString(MENTION), &status, LINE);
        DrawLine(dc, 22, 119, 539, 119, RGB(82, 121, 174));
    }
    dc->SelectObject(old);
    // The layout must be current before the visible range and the hot spots below are taken from
    // it.
    LayoutCardsForView();
    // Painting is clipped to the card region so that cards partly scrolled past are cut off. The
    // window region is restored at the end.
    dc->SelectClipRgn(&m_CardRegion);
    // The cards painted last time lose their banner's hot spot first: a card
    // off the list has nothing to see, and its links take no press.
    for (int i = m_PaintedFrom; i < std::min(m_PaintedTo, ResultCount()); ++i)
        m_Results[static_cast<size_t>(i)].m_BannerRect = CRect();
    // The cards lie in order down the list: only those in view are painted,
    // their adverts read together.
    const int s = m_ScrollOffset;
    // partition_point relies on the bottoms rising down the list, which LayoutCards guarantees. It
    // finds the first card whose bottom on screen reaches 130.
    const auto first = std::partition_point(m_Results.begin(), m_Results.end(), [s](const CSupplierResult& advert) {
        return advert.m_CardBottom - s < 130;
    });
    m_PaintedFrom = static_cast<int>(first - m_Results.begin());
    m_PaintedTo = m_PaintedFrom;
    // Takes every further card whose top on screen is at or above 532.
    while (m_PaintedTo < ResultCount() && m_Results[static_cast<size_t>(m_PaintedTo)].m_CardTop - s <= 532)
        ++m_PaintedTo;
    // Reads the adverts of the whole visible range in one batch, so each Advert call below finds
    // its entry already kept.
    LoadAdverts(m_PaintedFrom, m_PaintedTo);
    for (int i = m_PaintedFrom; i < m_PaintedTo; ++i)
        PaintCard(dc, Advert(i), i);
    ForgetAdvertsOutOfView();
    dc->SelectClipRgn(&m_WindowRegion);
}

// The texts come from the advert; where they go, from its result.
void frmSupplierSearch::PaintCard(CDC* dc, const CSupplierAdvert& advert, int index)
{
    CSupplierResult& result = m_Results[static_cast<size_t>(index)];
    const CAdvertFacts& facts = result.m_Facts;
    const int s = m_ScrollOffset;
    const int top = result.m_CardTop;
    // The card's drawn height, without the 3 pixels LayoutCards added below it.
    const int h = result.m_CardBottom - result.m_CardTop - 3;
    const int addrH = 13 * facts.m_AddressLines;
    DrawSkinStrip1(dc, 30, top - s, 501 - A, 19);
    CFont* old = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect title(36, top + 3 - s, 400, top + 23 - s);
    dc->DrawText(advert.CompanyDisplayName, &title, LINE);
    DrawLine(dc, 30, top + 19 - s, 531 - A, top + 19 - s, RGB(144, 171, 212));
    dc->SelectObject(&g_FontTahoma85);
    dc->FillSolidRect(30, top + 20 - s, 501 - A, h - 17, RGB(195, 215, 241));
    dc->SetBkMode(TRANSPARENT);

    // y runs in list coordinates, and each drawing call subtracts the scroll offset s.
    int y = top + 23;
    // Each address or telephone line takes 13 pixels, the same step CardHeight counts.
    auto line = [&](const CString& text) {
        CRect r(36, y - s, 527 - A, y + 13 - s);
        dc->DrawText(text, &r, LINE);
        y += 13;
    };
    if (facts.m_ShowCompanyAddress) {
        if (!advert.AddressLine().IsEmpty())
            line(advert.AddressLine());
        for (const CString* text : {&advert.City, &advert.CountyState, &advert.Postcode})
            if (HasText(*text))
                line(*text);
    } else {
        if (facts.m_ShowCity && !advert.City.IsEmpty())
            line(advert.City);
        if (facts.m_ShowZip && !advert.Postcode.IsEmpty())
            line(advert.Postcode);
    }
    if (facts.m_ShowTelephone)
        line("Telephone: " + advert.Telephone);
    bool emailGap = false;
    if (advert.Has(ADVERT_EMAIL)) {
        if (addrH > 0) {
            y += 6;
            emailGap = true;
        }
        CRect label(36, y - s, 527 - A, y + 14 - s);
        dc->DrawText("Email Address:", &label, LINE);
        // The link's line is stored relative to the card top, so HitTestCards can place it at the
        // current scroll offset.
        result.m_EmailLineY = y - top;
        result.m_EmailRight = DrawLinkText(dc, advert.Email, 109, y - s, index == m_HoverEmail);
        y += 14;
    }
    if (advert.Has(ADVERT_WEBSITE)) {
        if (addrH > 0 && !emailGap)
            y += 6;
        CRect label(36, y - s, 527 - A, y + 14 - s);
        dc->DrawText("Web Site:", &label, LINE);
        result.m_WebsiteLineY = y - top;
        result.m_WebsiteRight = DrawLinkText(dc, advert.WebsiteDisplay, 86, y - s, index == m_HoverWebsite);
        y += 14;
    }
    const bool text = advert.Has(ADVERT_TEXT);
    const bool banner = advert.Has(ADVERT_BANNER);
    if (text || banner) {
        if (addrH > 0 || advert.Has(ADVERT_EMAIL) || advert.Has(ADVERT_WEBSITE))
            y += 6;
        DrawLine(dc, 30, y - s, 530 - A, y - s, RGB(151, 176, 205));
        DrawLine(dc, 30, y + 1 - s, 530 - A, y + 1 - s, RGB(211, 236, 253));
        y += 4;
    }
    // The banner's hot spot is set only when its image is drawn. A placeholder takes no press.
    result.m_BannerRect = CRect();
    if (banner) {
        y += 4;
        CSupplierBanner* picture = result.m_Banner >= 0 ? &m_Banners[static_cast<size_t>(result.m_Banner)] : nullptr;
        if (picture && picture->m_Loaded) {
            // A wider image is cut to 468 pixels, and the stored width keeps that value. For
            // example, a 600-pixel image gets a width of 468 and a left edge of 270 - 234 = 36,
            // and the blit copies only its left part.
            picture->m_Width = std::min(picture->m_Width, MAX_BANNER_WIDTH);
            const int left = 270 - picture->m_Width / 2;
            const int bannerTop = y + 2 - s;
            // Unlike the link lines, this rectangle is stored in screen coordinates. It therefore
            // matches the pointer only at the scroll offset of the last paint.
            result.m_BannerRect = CRect(left, bannerTop, left + picture->m_Width, bannerTop + picture->m_Height);
            CDC source;
            source.CreateCompatibleDC(dc);
            CBitmap* previous = source.SelectObject(&picture->m_Image);
            dc->BitBlt(left, bannerTop, picture->m_Width, picture->m_Height, &source, 0, 0, SRCCOPY);
            source.SelectObject(previous);
            CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
            CPen* oldPen = dc->SelectObject(&frame);
            dc->MoveTo(left - 1, bannerTop - 1);
            dc->LineTo(left + picture->m_Width, bannerTop - 1);
            dc->LineTo(left + picture->m_Width, bannerTop + picture->m_Height);
            dc->LineTo(left - 1, bannerTop + picture->m_Height);
            dc->LineTo(left - 1, bannerTop - 1);
            dc->SelectObject(oldPen);
            y += picture->m_Height + 10;
        } else {
            DrawBitmap(dc, BANNER_PLACEHOLDER, 200, y + 7 - s, 140, 72, 0, 0);
            y += 78;
        }
    }
    if (text) {
        const int textH = result.m_DescriptionHeight;
        // The box is ten pixels taller than the measured text, and the outline is drawn one pixel
        // outside it.
        DrawSkinStrip1(dc, 36, y + 3 - s, 489 - A, textH + 10);
        CPen outline(PS_SOLID, 1, RGB(55, 90, 143));
        CPen* oldPen = dc->SelectObject(&outline);
        dc->MoveTo(35, y + 2 - s);
        dc->LineTo(525 - A, y + 2 - s);
        dc->LineTo(525 - A, y + textH + 13 - s);
        dc->LineTo(35, y + textH + 13 - s);
        dc->LineTo(35, y + 2 - s);
        dc->SelectObject(oldPen);
        dc->SetTextColor(RGB(0, 0, 0));
        CRect r(45, y + 8 - s, 495 - A, y + textH + 12 - s);
        dc->DrawText(advert.DescriptionBox, &r, DT_WORDBREAK | DT_NOPREFIX);
        y += textH + 18;
    }
    const bool hover = index == m_HoverAddToBook;
    dc->SelectObject(hover ? &g_FontTahoma13Underline : &g_FontTahoma85);
    dc->SetTextColor(hover ? LINK_HOVER : LINK);
    // The link's left edge, 400 - A = 378, is where HitTestCards starts its hot spot.
    CRect add(400 - A, top + 3 - s, 562 - A, top + 23 - s);
    dc->DrawText("Add to your address book", &add, DT_WORDBREAK | DT_NOPREFIX);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SelectObject(old);
    CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&frame);
    dc->MoveTo(30, top - s);
    dc->LineTo(531 - A, top - s);
    dc->LineTo(531 - A, result.m_CardBottom - s);
    dc->LineTo(30, result.m_CardBottom - s);
    dc->LineTo(30, top - s);
    dc->SelectObject(oldPen);
}

void frmSupplierSearch::OnPaint()
{
    // The results flag is cleared and the scroll range updated only when a memory DC existed
    // before this paint. Otherwise the flag stays set for a later paint.
    const bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (painting && m_ResultsChanged) {
        m_ResultsChanged = false;
        UpdateScrollRange();
    }
}

// --- the pointer

void frmSupplierSearch::HitTestCards(CPoint point)
{
    // Each call starts from no hit, so an earlier hit never outlives the pointer's move.
    m_HitKind = HIT_NOTHING;
    m_HitIndex = 0;
    const CScrollBarElement& bar = m_ScrollBar;
    // A point on the visible scroll bar, or above the list's top at 120, hits no card.
    if (bar.m_Visible && PointInRect(point.x, point.y, bar.m_X, bar.m_Y, bar.m_Width, bar.m_TrackLength))
        return;
    if (point.y < 120)
        return;
    // Every hot spot lies within its card, and the cards do not overlap:
    // only the card that reaches down to the point can be hit.
    const int s = m_ScrollOffset;
    // The first card whose bottom reaches the point. If the point lies in a gap above that card,
    // none of its hot spots matches.
    const auto card = std::partition_point(m_Results.begin(), m_Results.end(),
                                           [&](const CSupplierResult& advert) { return advert.m_CardBottom - s < point.y; });
    if (card == m_Results.end())
        return;
    const CSupplierResult& advert = *card;
    const int top = advert.m_CardTop - s;
    int kind = HIT_NOTHING;
    // When hot spots overlap, the first test wins: the address-book link, then the website, then
    // the email, then the banner.
    if (PointInRect(point.x, point.y, 378, top + 4, 142, 16))
        kind = HIT_ADD_TO_BOOK;
    else if (advert.Has(ADVERT_WEBSITE)
             && PointInRect(point.x, point.y, 86, top + advert.m_WebsiteLineY, advert.m_WebsiteRight - 86, 16))
        kind = HIT_WEBSITE;
    else if (advert.Has(ADVERT_EMAIL)
             && PointInRect(point.x, point.y, 108, top + advert.m_EmailLineY, advert.m_EmailRight - 108, 16))
        kind = HIT_EMAIL;
    else if (advert.Has(ADVERT_BANNER) && !advert.m_BannerRect.IsRectEmpty()
             && HitTestRect(point.x, point.y, advert.m_BannerRect))
        kind = HIT_BANNER;
    if (kind != HIT_NOTHING) {
        m_HitKind = kind;
        m_HitIndex = static_cast<int>(card - m_Results.begin());
        // The hand cursor is set only over a hot spot.
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    }
}

void frmSupplierSearch::OnMouseMove(UINT flags, CPoint point)
{
    frmBase::OnMouseMove(flags, point);
    HitTestCards(point);
    // Changes a hover value and repaints only when the value actually differs. NO_HOVER stands for
    // no card.
    auto follow = [&](auto& member, auto value) {
        if (member != value) {
            member = value;
            Invalidate(FALSE);
        }
    };
    // The search button's hot area is 64 by 18 pixels, one pixel inside its drawn top edge.
    follow(m_SearchHover, PointInRect(point.x, point.y, m_SearchButtonX, 74, 64, 18));
    follow(m_HoverAddToBook, m_HitKind == HIT_ADD_TO_BOOK ? m_HitIndex : NO_HOVER);
    follow(m_HoverWebsite, m_HitKind == HIT_WEBSITE ? m_HitIndex : NO_HOVER);
    follow(m_HoverEmail, m_HitKind == HIT_EMAIL ? m_HitIndex : NO_HOVER);
}

void frmSupplierSearch::AddToolCommands()
{
    m_ToolCommands
        .Add("UpTo",
             [this] {
                 // For these menu groups, the sub key names the group's own menu: "SERVICE"
                 // becomes "SERVICEMENU".
                 if (m_MenuGroup == "SERVICE" || m_MenuGroup == "RECEPTION" || m_MenuGroup == "HONEYMOON")
                     g_RequestedSubKey = m_MenuGroup + "MENU";
                 CScreenHistory::RequestScreen(SCREEN_KEY, "VENUESMENU");
             })
        .AddLast("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); });
}

void frmSupplierSearch::OnElementClick(UINT flags, CPoint point)
{
    // A click the base class flags as handled is consumed here, and the flag is cleared for the
    // next click.
    frmBase::OnElementClick(flags, point);
    HitTestCards(point);
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }
    // A press only marks the button as pressed. OnElementButtonUp runs the search.
    if (PointInRect(point.x, point.y, m_SearchButtonX, 74, 64, 18)) {
        m_SearchPressed = true;
        Invalidate(FALSE);
    }
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // A hit index beyond the results does nothing.
    if (m_HitKind == HIT_NOTHING || m_HitIndex >= ResultCount())
        return;
    // Advert loads the entry if it is not kept, and its strings are taken before any action runs.
    const CSupplierAdvert& advert = Advert(m_HitIndex);
    const CString site = SiteAddress(advert);
    const CString bannerPage = BannerAddress(advert);
    const CString email = advert.Email;
    ReleaseCapture(); // a notice below takes the pointer, not the screen that was pressed
    switch (m_HitKind) {
    case HIT_WEBSITE:
        OpenWebAddress(this, site);
        break;
    case HIT_BANNER:
        OpenWebAddress(this, bannerPage);
        break;
    case HIT_ADD_TO_BOOK:
        AddToAddressBook(m_HitIndex);
        break;
    case HIT_EMAIL:
        OpenMailLink(this, email, MAIL_SUBJECT);
        break;
    default:
        break;
    }
}

// The search runs when the button comes up after a press on it.
void frmSupplierSearch::OnElementButtonUp(UINT flags, CPoint point)
{
    frmBase::OnElementButtonUp(flags, point);
    // The search runs when the press began on the button, wherever the pointer is released.
    if (m_SearchPressed) {
        m_SearchPressed = false;
        OnSearch();
    }
    RefreshLocationLists();
}

CString frmSupplierSearch::SiteAddress(const CSupplierAdvert& advert)
{
    // A landing address that already has a query gets the reference parameter after '&'. Any other
    // address gets it after '?'.
    const char* format = advert.WebsiteLanding.Find('?') >= 0 ? "%s&RefID=Orvanta" : "%s?RefID=Orvanta";
    return CString::Formatted(format, advert.WebsiteLanding);
}

CString frmSupplierSearch::BannerAddress(const CSupplierAdvert& advert)
{
    // A banner with no landing page of its own leads to the website landing.
    return advert.BannerLandingPage.IsEmpty() ? advert.WebsiteLanding : advert.BannerLandingPage;
}

// The new entry's ID comes from its own insert; a failed insert is told
// and the directory stays.
bool frmSupplierSearch::AddToAddressBook(int index)
{
    if (index < 0 || index >= ResultCount())
        return false;
    const CSupplierAdvert& advert = Advert(index);
    // Each field is copied only when the card shows it: the address parts, the email, the website
    // and the telephone.
    const bool address = advert.m_Facts.m_ShowCompanyAddress;
    CAddressFields fields;
    fields.m_CompanyName = advert.CompanyDisplayName;
    fields.m_ServiceOffered = m_ServiceType;
    if (address) {
        fields.m_Address1 = advert.Address1;
        fields.m_Address2 = advert.Address2;
        fields.m_Address3 = advert.Address3;
        fields.m_County = advert.CountyState;
        fields.m_Postcode = advert.Postcode;
    }
    if (advert.Has(ADVERT_EMAIL))
        fields.m_Email = advert.Email;
    if (advert.Has(ADVERT_WEBSITE))
        fields.m_WebAddress = advert.WebsiteLanding;
    if (advert.m_Facts.m_ShowTelephone)
        fields.m_Phone = advert.Telephone;
    const int id = CAddressBookChanges::AddSupplier(fields, m_LastCountry);
    if (id < 0) {
        ShowNotice(this, "This supplier could not be added to your address book.");
        return false;
    }
    // On success, the address book screen is opened with the new entry's ID as its sub key.
    CScreenHistory::RequestScreen(SCREEN_KEY, "SERVICEADDRESSBOOK", CString::Formatted("%i", id));
    return true;
}
