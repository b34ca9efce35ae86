#pragma once
// One advert among a search's results as the supplier directory keeps it
// for as long as the results show (a search may find a hundred thousand):
// the row it was read from and the name typed to find it; what places its
// card once that is read, a batch of cards at a time as the list needs them
// or the background gets to them. Its texts are read again for the cards in
// view.

#include "platform/gdi/CBitmap.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"
#include "suppliers/CSupplierAdvert.h"

#include <cstdint>

struct CSupplierResult {
    bool Has(int flag) const { return m_Facts.Has(flag); }

    std::int64_t m_RowID = 0;
    CString CompanyDisplayName;
    bool m_CardRead = false; // the three below are known
    CAdvertFacts m_Facts;
    int m_Banner = -1;           // its picture among the search's banners; -1 for none
    int m_DescriptionHeight = 0; // as measured, when it has a description
    // Where the layout put the card, in list coordinates.
    int m_CardTop = 0;
    int m_CardBottom = 0;
    // Where the last paint of the card put its links, from the card's top.
    int m_EmailLineY = 0;
    int m_EmailRight = 0;
    int m_WebsiteLineY = 0;
    int m_WebsiteRight = 0;
    CRect m_BannerRect; // in window coordinates while the card shows
};

// A banner picture that a search's adverts show, once per file.
struct CSupplierBanner {
    CString m_FileName; // in the banner folder
    bool m_Loaded = false;
    bool m_Pending = false; // not here yet: fetched in the background
    CBitmap m_Image;        // the picture rendered once, at its size
    int m_Width = 0;
    int m_Height = 0;
};
