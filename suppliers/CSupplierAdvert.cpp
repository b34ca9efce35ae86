/*
 * Reads a FernleafAds row into an advert's texts and into the compact facts that place its card.
 * FromRow reads the columns listed in COLUMNS through TextOf, which avoids copies for text
 * columns. Columns builds the full SELECT list from the advert's own columns plus COLUMNS, so the
 * fields that ReadFromRow and FromRow ask for are all in a query that uses it.
 */
#include "suppliers/CSupplierAdvert.h"

#include "data/DatabaseRoutines.h"
#include "framework/BannerImages.h"

#include <string_view>
#include <utility>

namespace {

// A column's text without a copy when it is stored as text; "" when the
// row has no such column.
std::string_view TextOf(const CDbRecordset& row, const char* column, std::string& spill)
{
    try {
        const CDbValue& value = row.GetField(column);
        if (value.type == CDbValue::Text)
            return value.text;
        // Non-text values are converted into the caller's spill buffer, so the returned view lasts
        // only until the next call with that buffer; FromRow finishes with each view before
        // reading the next column.
        spill = value.AsText();
        return spill;
    } catch (const CDbError&) {
        return {};
    }
}

bool IsYes(std::string_view value)
{
    // Only a single y in either case counts; "Yes" is false.
    return value == "y" || value == "Y";
}

bool HasText(std::string_view text)
{
    // A lone space counts as no text.
    return !text.empty() && text != " ";
}

} // namespace

const char CAdvertFacts::COLUMNS[] = "ChosenAdvertising, ShowCompanyAddress, ShowCity, ShowZip, ShowTelephone, "
                                     "Address1, Address2, Address3, City, CountyState, Postcode";

CAdvertFacts CAdvertFacts::FromRow(const CDbRecordset& row)
{
    std::string spill;
    CAdvertFacts facts;
    const std::string_view chosen = TextOf(row, "ChosenAdvertising", spill);
    // Every advert gets the basic flag; each word found by case-sensitive substring search adds
    // its own, so "Email, Banner" gives 1 | 2 | 0x10 = 19.
    facts.m_ContentFlags = ADVERT_BASIC;
    const std::pair<const char*, int> words[] = {
        {"Email", ADVERT_EMAIL}, {"Website", ADVERT_WEBSITE}, {"Text", ADVERT_TEXT}, {"Banner", ADVERT_BANNER}};
    for (const auto& [word, flag] : words)
        if (chosen.find(word) != std::string_view::npos)
            facts.m_ContentFlags |= flag;
    facts.m_ShowCompanyAddress = IsYes(TextOf(row, "ShowCompanyAddress", spill));
    facts.m_ShowCity = IsYes(TextOf(row, "ShowCity", spill));
    facts.m_ShowZip = IsYes(TextOf(row, "ShowZip", spill));
    facts.m_ShowTelephone = IsYes(TextOf(row, "ShowTelephone", spill));
    bool addressLine = false;
    for (const char* column : {"Address1", "Address2", "Address3"})
        addressLine |= !TextOf(row, column, spill).empty();
    int lines = addressLine ? 1 : 0;
    const std::string_view city = TextOf(row, "City", spill);
    // m_HasCity only tests for non-empty, while the line count uses HasText: a city of " " sets
    // m_HasCity yet adds no line.
    facts.m_HasCity = !city.empty();
    lines += HasText(city) ? 1 : 0;
    lines += HasText(TextOf(row, "CountyState", spill)) ? 1 : 0;
    const std::string_view postcode = TextOf(row, "Postcode", spill);
    facts.m_HasPostcode = !postcode.empty();
    lines += HasText(postcode) ? 1 : 0;
    // At most four lines, so the count fits. With Address1 set, City " ", CountyState "Kent" and
    // Postcode empty the result is 2.
    facts.m_AddressLines = static_cast<unsigned char>(lines);
    return facts;
}

const std::string& CSupplierAdvert::Columns()
{
    // The literal ends in ", " so that COLUMNS joins as the next list item; the string is built
    // once, on the first call.
    static const std::string columns = std::string("AccountNumber, AdNumber, CompanyDisplayName, Telephone, "
                                                   "WebsiteDisplay, WebsiteLanding, BannerLandingPage, Email, "
                                                   "DescriptionBox, BannerName, ")
                                       + CAdvertFacts::COLUMNS;
    return columns;
}

void CSupplierAdvert::ReadFromRow(const CDbRecordset& row)
{
    AccountNumber = ReadFieldInt(row, "AccountNumber");
    AdNumber = ReadFieldInt(row, "AdNumber");
    CompanyDisplayName = ReadFieldString(row, "CompanyDisplayName");
    Telephone = ReadFieldString(row, "Telephone");
    WebsiteDisplay = ReadFieldString(row, "WebsiteDisplay");
    WebsiteLanding = ReadFieldString(row, "WebsiteLanding");
    BannerLandingPage = ReadFieldString(row, "BannerLandingPage");
    Email = ReadFieldString(row, "Email");
    // Stored "<BR>" markers become line breaks here, once per read.
    DescriptionBox = DescriptionText(ReadFieldString(row, "DescriptionBox"));
    BannerName = ReadFieldString(row, "BannerName");
    ChosenAdvertising = ReadFieldString(row, "ChosenAdvertising");
    Address1 = ReadFieldString(row, "Address1");
    Address2 = ReadFieldString(row, "Address2");
    Address3 = ReadFieldString(row, "Address3");
    City = ReadFieldString(row, "City");
    CountyState = ReadFieldString(row, "CountyState");
    Postcode = ReadFieldString(row, "Postcode");
    // The facts are read again from the same row, so the SELECT must include COLUMNS as well.
    m_Facts = CAdvertFacts::FromRow(row);
}

CString CSupplierAdvert::AddressLine() const
{
    // Address3 is tested first, so a set Address3 prints all three parts joined with ", " whatever
    // Address2 holds; otherwise Address2 decides, and otherwise Address1 is returned alone,
    // possibly empty.
    if (!Address3.IsEmpty())
        return CString::Formatted("%s, %s, %s", Address1, Address2, Address3);
    if (!Address2.IsEmpty())
        return CString::Formatted("%s, %s", Address1, Address2);
    return Address1;
}

CString CSupplierAdvert::BannerFileName(int accountNumber, const CString& bannerName)
{
    if (!IsPlainFileName(bannerName))
        return CString();
    // Account 1042 with "logo.jpg" gives "AC1042ADNAMElogo.jpg".
    return CString::Formatted("AC%iADNAME%s", accountNumber, bannerName);
}

CString CSupplierAdvert::DescriptionText(const CString& stored)
{
    CString text = stored;
    // Only the upper-case "<BR>" is replaced, each occurrence by CR LF.
    text.Replace("<BR>", "\r\n");
    return text;
}
