#pragma once
// One downloaded advert (a FernleafAds row) as the supplier directory shows
// it: its texts as downloaded (cards draw them without prefix processing,
// so "&" needs no doubling) and what places its card (the parts the
// advertiser bought, the lines it shows), which a search keeps for every
// advert it finds while the texts are read only for the cards in view.

#include "platform/text/CString.h"

#include <string>

class CDbRecordset;

// What the advertiser bought (CAdvertFacts::m_ContentFlags).
constexpr int ADVERT_BASIC = 1;
constexpr int ADVERT_EMAIL = 2;
constexpr int ADVERT_WEBSITE = 4;
constexpr int ADVERT_TEXT = 8;
constexpr int ADVERT_BANNER = 0x10;

// What an advert's card holds, from the columns ChosenAdvertising (its
// words, case-sensitive), the four Show... ones (each "y" in either case)
// and the address.
struct CAdvertFacts {
    // The columns FromRow reads, for a SELECT.
    static const char COLUMNS[];
    // A column the row lacks counts as empty.
    static CAdvertFacts FromRow(const CDbRecordset& row);
    bool Has(int flag) const { return (m_ContentFlags & flag) != 0; }

    int m_ContentFlags = 0;
    bool m_ShowCompanyAddress = false;
    bool m_ShowCity = false;
    bool m_ShowZip = false;
    bool m_ShowTelephone = false;
    bool m_HasCity = false;     // City is not empty
    bool m_HasPostcode = false; // Postcode is not empty
    // Card lines for the address: the joined line, City, CountyState,
    // Postcode, each when it holds text (a lone blank is none).
    unsigned char m_AddressLines = 0;
};

class CSupplierAdvert {
public:
    // A row of FernleafAds with every column the card shows (ADVERT_COLUMNS).
    void ReadFromRow(const CDbRecordset& row);
    bool Has(int flag) const { return m_Facts.Has(flag); }
    // "Address1, Address2, Address3" as far as they go.
    CString AddressLine() const;
    // "AC<account>ADNAME<banner>", or empty when the banner name is not a
    // plain file name (so no file is looked for or fetched).
    CString BannerFileName() const { return BannerFileName(AccountNumber, BannerName); }
    static CString BannerFileName(int accountNumber, const CString& bannerName);
    // The description as a card draws it: "<BR>" breaks the line.
    static CString DescriptionText(const CString& stored);

    // The columns ReadFromRow takes, for a SELECT.
    static const std::string& Columns();

    int AccountNumber = 0;
    int AdNumber = 0;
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
    CAdvertFacts m_Facts;
};
