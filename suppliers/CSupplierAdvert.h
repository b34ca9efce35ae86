#pragma once
// One downloaded advert (a FernleafAds row) as the supplier directory shows
// it: its texts as downloaded (cards draw them without prefix processing,
// so "&" needs no doubling), which parts the advertiser bought, where the
// last paint put its card and links, and its banner picture.

#include "platform/gdi/CBitmap.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

// What the advertiser bought (m_ContentFlags).
constexpr int ADVERT_BASIC = 1;
constexpr int ADVERT_EMAIL = 2;
constexpr int ADVERT_WEBSITE = 4;
constexpr int ADVERT_TEXT = 8;
constexpr int ADVERT_BANNER = 0x10;

class CSupplierAdvert {
public:
    void SetFromRow(int accountNumber, int adNumber, const CString& companyDisplayName, const CString& address1,
                    const CString& address2, const CString& address3, const CString& city, const CString& countyState,
                    const CString& postcode, const CString& telephone, const CString& websiteDisplay,
                    const CString& websiteLanding, const CString& bannerLandingPage, const CString& email,
                    const CString& descriptionBox, const CString& bannerName, const CString& chosenAdvertising,
                    const CString& showCompanyAddress, const CString& showCity, const CString& showZip,
                    const CString& showTelephone);
    bool Has(int flag) const { return (m_ContentFlags & flag) != 0; }
    // "Address1, Address2, Address3" as far as they go.
    CString AddressLine() const;
    // Card lines for the address: the joined line, City, CountyState, Postcode.
    int AddressLineCount() const;
    // "AC<account>ADNAME<banner>", or empty when the banner name is not a
    // plain file name (so no file is looked for or fetched).
    CString BannerFileName() const;

    int AccountNumber = 0;
    int AdNumber = 0;
    int m_EmailLineY = 0;
    int m_EmailRight = 0;
    int m_WebsiteLineY = 0;
    int m_WebsiteRight = 0;
    CString CompanyDisplayName;
    CString Address1;
    CString Address2;
    CString Address3;
    CString City;
    CString CountyState;
    CString Postcode;
    CString Telephone;
    CString WebsiteDisplay;
    CString WebsiteLanding;
    CString BannerLandingPage;
    CString Email;
    CString DescriptionBox;
    CString BannerName;
    CString ChosenAdvertising;
    int m_ContentFlags = 0;
    bool m_ShowCompanyAddress = false;
    bool m_ShowCity = false;
    bool m_ShowZip = false;
    bool m_ShowTelephone = false;
    int m_CardBottom = 0;
    int m_CardTop = 0;
    bool m_BannerLoaded = false;
    bool m_BannerPending = false;
    CRect m_BannerRect;
    CBitmap m_BannerImage; // the picture rendered once, at its size
    int m_BannerWidth = 0;
    int m_BannerHeight = 0;
    int m_DescriptionHeight = -1; // measured once; -1 until then
};
