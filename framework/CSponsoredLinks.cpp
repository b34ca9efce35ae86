/*
 * Loads a feature's adverts into one list in slot order and draws the banner column, with an
 * advertisers picture when there is room. It also rotates adverts within slots and answers presses
 * and hovers. Load marks the first advert of each slot shown, and Turn moves that mark along each
 * slot's run. DrawBanners places the marked adverts and records their rectangles, which BannerAt,
 * Click and Hover test. Clicks and hovers count only once Draw has set m_ShowAds.
 */
#include "framework/CSponsoredLinks.h"

#include "framework/BannerImages.h"
#include "framework/BitmapRoutines.h"
#include "framework/CPictureLoader.h"
#include "framework/ProductSite.h"
#include "framework/SharedCountry.h"
#include "platform/files/CPaths.h"
#include "platform/gdi/CDC.h"
#include "platform/shell/ShellRoutines.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

#include <vector>

namespace {

const COLORREF DIVIDER_DARK = 0xC8AA96;
const COLORREF DIVIDER_LIGHT = 0xFBDDB7;

// Advert links come from downloads: only web pages are opened.
bool IsAdvertLink(const CString& link)
{
    CString scheme = link;
    scheme.Trim();
    scheme = scheme.Left(8).MakeLower();
    return (scheme.Left(7) == "http://" || scheme == "https://") && shell::IsWebLink(link);
}

void DrawDivider(CDC* dc, int x, int top, int bottom, COLORREF colour)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x, top);
    dc->LineTo(x, bottom);
    dc->SelectObject(old);
}

} // namespace

bool CSponsoredLinks::Load(const CString& featureKey, int x, int y, int height)
{
    m_SupplierPanel = featureKey.Left(9) == "SUPPLIERS";
    m_SponsoredLinks.RemoveAll();
    m_AdPanelX = x;
    m_AdPanelY = y;
    m_AdPanelHeight = height;
    m_SponsoredLinkCount = 0;
    // The list is already cleared, so a false return leaves nothing to draw or turn.
    if (g_Country.IsEmpty())
        return false;

    const CString bannerFolder = BannerFolder();
    const CString country = CSettingsTable::LastValue("Country");

    CDbRecordsetPtr adverts = CreateRecordset();
    OpenAccountsRecordset(adverts,
                          "SELECT * FROM FeatureFormAds WHERE Active='Y' AND FeatureForm=? AND Country=? "
                          "ORDER BY MyPosition",
                          {featureKey, country});
    int previousPosition = 0;
    for (; !adverts->IsEOF(); adverts->MoveNext()) {
        SetCurrentRecordset(adverts);
        CSponsoredLink link;
        const CString bannerName = ReadFieldString("BannerName");
        // Otherwise the path stays empty and DrawBanners skips that slot.
        if (IsPlainFileName(bannerName))
            link.m_ImagePath = paths::Join(bannerFolder, bannerName);
        link.m_WebLink = ReadFieldString("WebLink");
        link.m_Position = ReadFieldInt("MyPosition");
        // Relies on the ORDER BY: positions 1, 1, 2 show the first and third rows.
        link.m_Shown = link.m_Position != previousPosition; // the first advert of each slot
        previousPosition = link.m_Position;
        m_SponsoredLinks.Add(link);
        ++m_SponsoredLinkCount;
    }
    return true;
}

void CSponsoredLinks::Draw(CDC* dc, CSize clientSize, int x0, int y, int height, const CBackgroundPainter& background)
{
    if (!dc)
        return;
    if (background)
        background(dc, x0, 26, clientSize.cx - x0 - 2, clientSize.cy - 28);
    DrawDivider(dc, x0 - 2, 26, clientSize.cy - 2, DIVIDER_DARK);
    DrawDivider(dc, x0 - 1, 26, clientSize.cy - 2, DIVIDER_LIGHT);

    const int x = x0 + 7;
    int offset = 0;
    DrawBanners(dc, x, y, offset);

    m_ShowEyeAd = false;
    // There must be more than 102 pixels below the banners; the supplier panel never shows the
    // picture. Its hit area starts 2 pixels below where it is drawn.
    if (!m_SupplierPanel && offset + 102 < height) {
        DrawBitmap(dc, IDB_ADVERTISERS, x, y + height - 89, EYE_AD_WIDTH, EYE_AD_HEIGHT, 0, 0);
        m_ShowEyeAd = true;
        m_EyeAdTop = y + height - 87;
        m_EyeAdLeft = x;
    }
    m_ShowAds = true;
}

// Slots run 1, 2, 3 ... from the top; the list is in slot order, so one
// pass finds the advert on display for each slot in turn. A slot whose
// banner cannot be read takes no room and the next slot moves up.
void CSponsoredLinks::DrawBanners(CDC* dc, int x, int y, int& offset)
{
    const int column = m_SupplierPanel ? SUPPLIER_AD_COLUMN_WIDTH : AD_COLUMN_WIDTH;
    int slot = 1;
    for (CSponsoredLink& link : m_SponsoredLinks) {
        // Only the shown advert whose position equals the running slot is drawn: positions 1, 2, 4
        // draw banners for 1 and 2.
        if (!link.m_Shown || link.m_Position != slot)
            continue;
        ++slot;
        // Cleared first, so a banner that fails to load has no area and BannerAt never finds it.
        link.m_Width = link.m_Height = 0;
        CPicture picture;
        if (link.m_ImagePath.IsEmpty() || !CPictureLoader::Load(link.m_ImagePath, picture).IsEmpty())
            continue;
        const CSize size = CPictureLoader::PixelSize(picture);
        // Narrow banners are centred: a 200-pixel banner in the 246 column starts 23 pixels in.
        const int centre = size.cx < column ? (column - size.cx) / 2 : 0;
        link.m_X = x + centre;
        link.m_Y = y + offset;
        link.m_Width = size.cx;
        link.m_Height = size.cy;
        CPictureLoader::Render(picture, dc, CRect(link.m_X, link.m_Y, link.m_X + size.cx, link.m_Y + size.cy));
        offset += size.cy + 6;
    }
}

bool CSponsoredLinks::Turn()
{
    const int count = m_SponsoredLinks.GetSize();
    std::vector<int> onDisplay;
    // The shown set is taken before any change, so an advert shown during this pass is not turned
    // again in it.
    for (int i = 0; i < count; ++i)
        if (m_SponsoredLinks[i].m_Shown)
            onDisplay.push_back(i);

    bool turned = false;
    for (int i : onDisplay) {
        const int slot = m_SponsoredLinks[i].m_Position;
        int next = i + 1;
        // After a slot's last advert the scan wraps to its first: list rows 3, 4, 5 of one slot
        // turn 5 back to 3, and a lone advert finds itself and stays.
        if (next >= count || m_SponsoredLinks[next].m_Position != slot) {
            next = 0; // back to the first advert of the slot
            while (m_SponsoredLinks[next].m_Position != slot)
                ++next;
        }
        if (next == i)
            continue;
        m_SponsoredLinks[i].m_Shown = false;
        m_SponsoredLinks[next].m_Shown = true;
        turned = true;
    }
    return turned;
}

const CSponsoredLink* CSponsoredLinks::BannerAt(CPoint point) const
{
    // The right edge counts as inside; the bottom edge does not.
    for (const CSponsoredLink& link : m_SponsoredLinks)
        if (link.m_Shown && link.m_X <= point.x && point.x <= link.m_X + link.m_Width && link.m_Y <= point.y &&
            point.y < link.m_Y + link.m_Height)
            return &link;
    return nullptr;
}

bool CSponsoredLinks::OverEyeAd(CPoint point) const
{
    return m_ShowEyeAd && m_EyeAdLeft <= point.x && point.x <= m_EyeAdLeft + EYE_AD_WIDTH && m_EyeAdTop <= point.y &&
           point.y < m_EyeAdTop + EYE_AD_HEIGHT;
}

bool CSponsoredLinks::Click(CPoint point)
{
    if (!m_ShowAds)
        return false;
    if (const CSponsoredLink* link = BannerAt(point)) {
        if (IsAdvertLink(link->m_WebLink))
            shell::OpenWebLink(link->m_WebLink);
        // A banner with an empty or non-web link still takes the press.
        return true;
    }
    if (OverEyeAd(point)) {
        // The press is counted before the advertisers page opens.
        RecordHit("EyeAd");
        shell::OpenWebLink(ProductSiteAddress() + "/Advertisers.php");
        return true;
    }
    return false;
}

EAdHover CSponsoredLinks::Hover(CPoint point) const
{
    if (!m_ShowAds)
        return EAdHover::Outside;
    if (const CSponsoredLink* link = BannerAt(point))
        return IsAdvertLink(link->m_WebLink) ? EAdHover::Link : EAdHover::Banner;
    return OverEyeAd(point) ? EAdHover::Link : EAdHover::Outside;
}
