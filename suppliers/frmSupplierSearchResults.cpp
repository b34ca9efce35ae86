// The supplier directory's search: the counters, the remembered place, the
// matching adverts and the result line.

#include "suppliers/frmSupplierSearch.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CNotice.h"
#include "plan/suppliers/CSupplierSearchChoices.h"
#include "suppliers/DirectoryCategories.h"

namespace {

const char NO_RESULTS[] = "No results found";
const char NO_RESULTS_AGAIN[] = "No results found. Try searching another nearby location.";

} // namespace

void frmSupplierSearch::RecordSearchHit()
{
    RecordHit("RunSearch");
    if (const CDirectoryCategory* category = FindDirectoryCategory(m_CategoryKey))
        if (category->m_SearchCounter)
            RecordHit(category->m_SearchCounter);
}

void frmSupplierSearch::OnSearch()
{
    RecordSearchHit();
    const CString countryText = DropDownText("Country");
    if (countryText.IsEmpty()) {
        ShowNotice(this, "Please select a country");
        return;
    }
    int countryID = 0;
    int regionID = 0;
    int countyID = 0;
    if (const CCountryEntry* country = CountryNamed(countryText)) {
        countryID = country->ID;
        for (const CInnerCountryEntry& region : country->InnerCountries)
            if (region.Name == DropDownText("InnerCountry"))
                regionID = region.ID;
        for (const CCountyStateEntry& county : country->CountyStates)
            if (county.Name == DropDownText("CountyState"))
                countyID = county.ID;
    }
    CSupplierSearchChoices::RememberLocation(countryID, regionID, countyID);
    LoadResults();
    if (!CheckBannerFiles()) {
        StartMissingBannerDownloads();
        SetTimer(IDT_BANNERPOLL, 100);
    }
    m_ResultsChanged = true;
    if (m_Results.empty())
        m_StatusText = m_StatusText == NO_RESULTS ? NO_RESULTS_AGAIN : NO_RESULTS;
    else
        m_StatusText = CString::Formatted("Displaying %i Results", ResultCount());
    Invalidate(FALSE);
}

// The county is matched as a whole item of the "|"-separated list, so a
// "%" or "_" in its name is no wildcard.
void frmSupplierSearch::LoadResults()
{
    m_Results.clear();
    m_CardsLaidOut = false;
    const CString country = DropDownText("Country");
    const CString county = CountryNamed(country) ? DropDownText("CountyState") : CString();
    CDbRecordsetPtr rows = CreateRecordset();
    OpenAccountsRecordset(rows,
                          "SELECT AccountNumber, AdNumber, CompanyDisplayName, Address1, Address2, Address3, City, "
                          "CountyState, Postcode, Telephone, WebsiteDisplay, WebsiteLanding, BannerLandingPage, Email, "
                          "DescriptionBox, BannerName, ChosenAdvertising, ShowCompanyAddress, ShowCity, ShowZip, "
                          "ShowTelephone FROM FernleafAds WHERE Active='Y' AND ServiceType=? AND AdAppearsInCountry=? AND "
                          "(instr(lower(AdAppearsInRegions), lower(?)) > 0 OR AdAppearsInRegions='All')",
                          {m_ServiceType, country, "|" + county + "|"});
    m_Results.reserve(static_cast<size_t>(rows->GetRecordCount()));
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            const CDbRecordset& r = *rows;
            m_Results.emplace_back().SetFromRow(
                ReadFieldInt(r, "AccountNumber"), ReadFieldInt(r, "AdNumber"), ReadFieldString(r, "CompanyDisplayName"),
                ReadFieldString(r, "Address1"), ReadFieldString(r, "Address2"), ReadFieldString(r, "Address3"),
                ReadFieldString(r, "City"), ReadFieldString(r, "CountyState"), ReadFieldString(r, "Postcode"),
                ReadFieldString(r, "Telephone"), ReadFieldString(r, "WebsiteDisplay"),
                ReadFieldString(r, "WebsiteLanding"), ReadFieldString(r, "BannerLandingPage"),
                ReadFieldString(r, "Email"), ReadFieldString(r, "DescriptionBox"), ReadFieldString(r, "BannerName"),
                ReadFieldString(r, "ChosenAdvertising"), ReadFieldString(r, "ShowCompanyAddress"),
                ReadFieldString(r, "ShowCity"), ReadFieldString(r, "ShowZip"), ReadFieldString(r, "ShowTelephone"));
        }
    } catch (const CDbError&) {
        // the adverts read so far stay listed
    }
    UpdateScrollRange();
}
