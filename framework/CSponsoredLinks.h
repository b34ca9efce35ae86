#pragma once
// The column of advert banners down the right of a screen: the feature
// adverts of the accounts database for the screen's feature key and the
// wedding country. Each advert has a slot; adverts sharing a slot take
// turns (one turn every 3 seconds, on the form's timer 27). A click on a
// banner opens its web link (http or https only); below the banners, when
// there is room, a picture invites advertisers to the product's site.
//
// The form draws the panel into its frame background at load and after
// each turn, and asks the panel first about presses and pointer moves.
// Banner files that are missing or unreadable are skipped without a word:
// the panel is drawn while painting, where no box may open.

#include "framework/CSponsoredLink.h"
#include "platform/text/CArray.h"
#include "platform/types/WinTypes.h"

#include <functional>

class CDC;

constexpr UINT AD_TURN_INTERVAL = 3000; // ms
constexpr int AD_COLUMN_WIDTH = 246;
constexpr int SUPPLIER_AD_COLUMN_WIDTH = 205;
constexpr UINT IDB_ADVERTISERS = 937; // 246 x 88
constexpr int EYE_AD_WIDTH = 246;
constexpr int EYE_AD_HEIGHT = 88;

// What the pointer is over: nothing of the panel, a banner (the form does
// nothing more with the move), or something that opens a link (the hand).
enum class EAdHover { Outside, Banner, Link };

class CSponsoredLinks {
public:
    // Paints the panel's background strip (the form's skin strip 5).
    using CBackgroundPainter = std::function<void(CDC* dc, int x, int y, int width, int height)>;

    // Reads the adverts for the feature key and the wedding country into the
    // list, the first of each slot on display. False when no country is
    // known yet: the panel stays off (nothing to draw, no turns).
    bool Load(const CString& featureKey, int x, int y, int height);
    // Draws the panel into dc (the form's frame background of client size
    // clientSize) and records where each banner went.
    void Draw(CDC* dc, CSize clientSize, int x0, int y, int height, const CBackgroundPainter& background);
    // One turn of every slot with more than one advert. True when anything
    // turned (the form then draws the panel again and repaints).
    bool Turn();
    // A press: true when it ends here (on a banner, with or without a link,
    // or on the advertisers picture).
    bool Click(CPoint point);
    EAdHover Hover(CPoint point) const;

    bool IsSupplierPanel() const { return m_SupplierPanel; }

    CArray<CSponsoredLink> m_SponsoredLinks;
    int m_SponsoredLinkCount = 0;
    int m_AdPanelX = 0;
    int m_AdPanelY = 0;
    int m_AdPanelHeight = 0;
    bool m_ShowEyeAd = false;
    int m_EyeAdTop = 0;
    int m_EyeAdLeft = 0;
    bool m_ShowAds = false;

private:
    // The advert on display under the point, or null.
    const CSponsoredLink* BannerAt(CPoint point) const;
    bool OverEyeAd(CPoint point) const;
    void DrawBanners(CDC* dc, int x, int y, int& offset);

    bool m_SupplierPanel = false; // the supplier directory: a narrower column, no advertisers picture
};
