#include "suppliers/CSupplierAdvert.h"

#include "framework/BannerImages.h"

namespace {

bool IsYes(CString value)
{
    value.MakeLower();
    return value == "y";
}

bool HasText(const CString& text)
{
    return !text.IsEmpty() && text != " ";
}

} // namespace

void CSupplierAdvert::SetFromRow(int accountNumber, int adNumber, const CString& companyDisplayName,
                                 const CString& address1, const CString& address2, const CString& address3,
                                 const CString& city, const CString& countyState, const CString& postcode,
                                 const CString& telephone, const CString& websiteDisplay,
                                 const CString& websiteLanding, const CString& bannerLandingPage,
                                 const CString& email, const CString& descriptionBox, const CString& bannerName,
                                 const CString& chosenAdvertising, const CString& showCompanyAddress,
                                 const CString& showCity, const CString& showZip, const CString& showTelephone)
{
    AccountNumber = accountNumber;
    AdNumber = adNumber;
    CompanyDisplayName = companyDisplayName;
    Address1 = address1;
    Address2 = address2;
    Address3 = address3;
    City = city;
    CountyState = countyState;
    Postcode = postcode;
    Telephone = telephone;
    WebsiteDisplay = websiteDisplay;
    WebsiteLanding = websiteLanding;
    BannerLandingPage = bannerLandingPage;
    Email = email;
    DescriptionBox = descriptionBox;
    DescriptionBox.Replace("<BR>", "\r\n");
    BannerName = bannerName;
    ChosenAdvertising = chosenAdvertising;
    m_ContentFlags = ADVERT_BASIC;
    if (chosenAdvertising.Find("Email") >= 0)
        m_ContentFlags |= ADVERT_EMAIL;
    if (chosenAdvertising.Find("Website") >= 0)
        m_ContentFlags |= ADVERT_WEBSITE;
    if (chosenAdvertising.Find("Text") >= 0)
        m_ContentFlags |= ADVERT_TEXT;
    if (chosenAdvertising.Find("Banner") >= 0)
        m_ContentFlags |= ADVERT_BANNER;
    m_ShowCompanyAddress = IsYes(showCompanyAddress);
    m_ShowCity = IsYes(showCity);
    m_ShowZip = IsYes(showZip);
    m_ShowTelephone = IsYes(showTelephone);
    m_EmailLineY = 0;
    m_EmailRight = 0;
}

CString CSupplierAdvert::AddressLine() const
{
    if (!Address3.IsEmpty())
        return CString::Formatted("%s, %s, %s", Address1, Address2, Address3);
    if (!Address2.IsEmpty())
        return CString::Formatted("%s, %s", Address1, Address2);
    return Address1;
}

int CSupplierAdvert::AddressLineCount() const
{
    int count = AddressLine().IsEmpty() ? 0 : 1;
    for (const CString* text : {&City, &CountyState, &Postcode})
        count += HasText(*text) ? 1 : 0;
    return count;
}

CString CSupplierAdvert::BannerFileName() const
{
    if (!IsPlainFileName(BannerName))
        return CString();
    return CString::Formatted("AC%iADNAME%s", AccountNumber, BannerName);
}
