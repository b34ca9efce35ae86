// The supplier directory's search: the counters, the remembered place, the
// matching adverts and the result line.

#include "suppliers/frmSupplierSearch.h"

#include "data/UsageCounters.h"
#include "framework/CNotice.h"
#include "plan/suppliers/CSupplierSearchChoices.h"
#include "suppliers/CBannerDownloads.h"
#include "suppliers/SupplierSearchRead.h"
#include "suppliers/DirectoryCategories.h"

namespace {

const char NO_RESULTS[] = "No results found";
const char NO_RESULTS_AGAIN[] = "No results found. Try searching another nearby location.";

} // namespace

void frmSupplierSearch::RecordSearchHit()
{
    // Every press counts, even one refused below for having no country. A category adds its own
    // counter only when it has one.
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
    // An unknown country leaves all three IDs at 0. The region and county are matched by name, the
    // last match wins, and 0 means none matched.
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
    m_ResultsChanged = true;
    // Empty results switch between the two messages: the first empty search shows NO_RESULTS, a
    // second shows NO_RESULTS_AGAIN, and a third returns to NO_RESULTS.
    if (m_Results.empty())
        m_StatusText = m_StatusText == NO_RESULTS ? NO_RESULTS_AGAIN : NO_RESULTS;
    else
        m_StatusText = CString::Formatted("Displaying %i Results", ResultCount());
    Invalidate(FALSE);
}

// A new search lets go of every record of the last one, and tries again
// the banners whose fetch failed.
void frmSupplierSearch::LoadResults()
{
    CBannerDownloads::ForgetFailures();
    // Swapping with an empty vector frees the old storage, not just its elements.
    std::vector<CSupplierResult>().swap(m_Results);
    m_Banners.clear();
    m_BannerPlaces.clear();
    m_Adverts.clear();
    m_CardsLaidOut = false;
    m_ReadThrough = 0;
    m_PaintedFrom = m_PaintedTo = 0;
    const CString country = DropDownText("Country");
    // A county is passed only when the country text names a known country.
    const CString county = CountryNamed(country) ? DropDownText("CountyState") : CString();
    ReadSupplierResults(m_ServiceType, country, "|" + county + "|", m_Results);
    UpdateScrollRange();
}
