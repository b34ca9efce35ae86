// The supplier directory's set-up: its category, the places it offers and
// the one remembered from the last search, and the type-ahead over results.

#include "suppliers/frmSupplierSearch.h"

#include "data/CAccountsSettings.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CScreenArea.h"
#include "framework/ElementLookup.h"
#include "suppliers/DirectoryCategories.h"

namespace {

// The card list starts at y 130 and shows 402 pixels, matching m_CardRegion, which runs from 130
// to 532.
constexpr int LIST_TOP = 130;
constexpr int LIST_PAGE = 402;

} // namespace

frmSupplierSearch::frmSupplierSearch(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_ScrollVisible = LIST_PAGE;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    m_CardRegion.CreateRectRgn(9, 130, 542, 532);
    m_WindowRegion.CreateRectRgn(0, 0, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT);
    AddToolCommands();
}

frmSupplierSearch::~frmSupplierSearch() = default;

BOOL frmSupplierSearch::OnInitDialog()
{
    SetWindowText("Orvanta");
    GetHelpStage("Advertising");
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 232; // the band of the sponsored links
    // These flags are reset on every open, not just the first one.
    m_ResultsChanged = m_SearchPressed = m_SearchHover = false;

    // m_MenuGroup arrives holding the category key. It is copied here and, when the category is
    // known, replaced by the category's menu group; openedWith keeps the key for the sponsored
    // links.
    m_CategoryKey = m_MenuGroup;
    const CString openedWith = m_CategoryKey;
    // An unknown key counts no hit and leaves the service type, heading and up-to key unchanged.
    if (const CDirectoryCategory* category = FindDirectoryCategory(m_CategoryKey)) {
        if (category->m_OpeningCounter)
            RecordHit(category->m_OpeningCounter);
        m_ServiceType = category->m_ServiceType;
        m_MenuGroup = category->m_Group;
        m_Heading = category->m_Heading;
        m_UpToKey = category->m_UpToKey;
    }
    frmBase::OnInitDialog();

    // The last-seen names are emptied so that RefreshLocationLists treats the next choice as new.
    m_LastCountry.Empty();
    m_LastInnerCountry.Empty();
    m_Results.clear();
    m_Countries = LoadActiveCountries();

    // The countries are reloaded on every open, but only the first open fills the Country list
    // with their names.
    if (!m_ElementsCreated) {
        CStringArray names;
        for (const CCountryEntry& country : m_Countries)
            names.Add(country.Name);
        AddDropDown("Country", 94, 75, 120, 19, names);
        AddDropDown("InnerCountry", 219, 75, 120, 19, CStringArray());
        AddDropDown("CountyState", 345, 75, 120, 19, CStringArray());
        // Not editable, so choices come only from the lists.
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        m_ElementsCreated = true;
        // PresetLocation needs both the drop-downs and m_Countries, so it runs after both exist.
        PresetLocation();
    }
    SetInitialFocus();
    m_ScrollBar.m_X = 515;
    m_ScrollBar.m_Y = 130;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = LIST_PAGE;
    LoadSponsoredLinks("SUPPLIERS" + openedWith, 558, 39, 507);
    return TRUE;
}

// The place of the last search, as far as it still exists.
void frmSupplierSearch::PresetLocation()
{
    CAccountsSettings settings;
    CAccountsSettings::Read(settings); // all 0 when it could not be read
    const int countryID = settings.m_DefaultCountrySelection;
    const int regionID = settings.m_DefaultInnerCountrySelection;
    const int countyID = settings.m_DefaultCountyStateSelection;
    // The lists are filled by ID before any text is set by name.
    if (countryID != 0) {
        ShowCountryLocations(countryID);
        if (regionID != 0)
            ShowRegionCounties(countryID, regionID);
    }
    const CCountryEntry* country = CountryWithID(countryID);
    // When no loaded country has the saved ID, no text is preset.
    if (!country)
        return;
    FindElementByKey(m_DropDowns, "Country")->m_Text = country->Name;
    m_LastCountry = country->Name;
    // The region text is set only when the saved region belongs to the saved country.
    if (regionID != 0)
        for (const CInnerCountryEntry& region : country->InnerCountries)
            if (region.ID == regionID) {
                FindElementByKey(m_DropDowns, "InnerCountry")->m_Text = region.Name;
                m_LastInnerCountry = region.Name;
            }
    // The county is preset when no region was saved, or when the saved region was found; a saved
    // region that no longer exists leaves the county blank.
    if (countyID != 0 && (regionID == 0 || !m_LastInnerCountry.IsEmpty()))
        for (const CCountyStateEntry& county : country->CountyStates)
            if (county.ID == countyID)
                FindElementByKey(m_DropDowns, "CountyState")->m_Text = county.Name;
}

const CCountryEntry* frmSupplierSearch::CountryNamed(const CString& name) const
{
    for (const CCountryEntry& country : m_Countries)
        if (country.Name == name)
            return &country;
    return nullptr;
}

const CCountryEntry* frmSupplierSearch::CountryWithID(int id) const
{
    for (const CCountryEntry& country : m_Countries)
        if (country.ID == id)
            return &country;
    return nullptr;
}

CString frmSupplierSearch::DropDownText(const char* key)
{
    CDropDownBox* box = FindElementByKey(m_DropDowns, key);
    // A missing drop-down reads as empty text.
    return box ? box->m_Text : CString();
}

void frmSupplierSearch::PlaceDropDown(const char* key, int x, bool visible)
{
    CDropDownBox* box = FindElementByKey(m_DropDowns, key);
    if (!box)
        return;
    box->m_X = x;
    box->m_Visible = visible;
    MoveDropDownPopups();
}

void frmSupplierSearch::SetDropDownItems(const char* key, const std::vector<CString>& items)
{
    if (CDropDownBox* box = FindElementByKey(m_DropDowns, key))
    {
        CStringArray array;
        for (const CString& item : items)
            array.Add(item);
        box->SetItems(array);
    }
}

void frmSupplierSearch::ShowCountryLocations(int countryID)
{
    // Both texts are cleared and the county list reset to one blank item before the lookup, so an
    // unknown ID still leaves them cleared.
    for (const char* key : {"InnerCountry", "CountyState"})
        if (CDropDownBox* box = FindElementByKey(m_DropDowns, key))
            box->m_Text.Empty();
    SetDropDownItems("CountyState", {" "});
    const CCountryEntry* country = CountryWithID(countryID);
    if (!country)
        return;
    // With regions, all three boxes show and the search button sits at x 470. Without them, the
    // region box hides, the county box takes its place at x 219 listing every county of the
    // country, and the button moves to x 345.
    if (!country->InnerCountries.empty()) {
        std::vector<CString> regions;
        for (const CInnerCountryEntry& region : country->InnerCountries)
            regions.push_back(region.Name);
        SetDropDownItems("InnerCountry", regions);
        PlaceDropDown("InnerCountry", 219, true);
        PlaceDropDown("CountyState", 345, true);
        m_SearchButtonX = 470;
    } else {
        PlaceDropDown("InnerCountry", 219, false);
        PlaceDropDown("CountyState", 219, true);
        m_SearchButtonX = 345;
        std::vector<CString> counties;
        for (const CCountyStateEntry& county : country->CountyStates)
            counties.push_back(county.Name);
        SetDropDownItems("CountyState", counties);
    }
}

void frmSupplierSearch::ShowRegionCounties(int countryID, int regionID)
{
    if (CDropDownBox* box = FindElementByKey(m_DropDowns, "CountyState"))
        box->m_Text.Empty();
    const CCountryEntry* country = CountryWithID(countryID);
    if (!country)
        return;
    bool found = false;
    for (const CInnerCountryEntry& region : country->InnerCountries)
        found |= region.ID == regionID;
    // A region not in this country leaves the county text emptied but the county list unchanged.
    if (!found)
        return;
    std::vector<CString> counties;
    for (const CCountyStateEntry& county : country->CountyStates)
        if (county.InnerCountryID == regionID)
            counties.push_back(county.Name);
    SetDropDownItems("CountyState", counties);
}

// A new country empties the region and county; a new region the county.
void frmSupplierSearch::RefreshLocationLists()
{
    const CString country = DropDownText("Country");
    // After a country change the region text has just been emptied, so the second block only
    // records the empty region.
    if (country != m_LastCountry) {
        for (const CCountryEntry& entry : m_Countries)
            if (entry.Name == country)
                ShowCountryLocations(entry.ID);
        m_LastCountry = country;
        Invalidate(FALSE);
    }
    const CString region = DropDownText("InnerCountry");
    if (region != m_LastInnerCountry) {
        for (const CCountryEntry& entry : m_Countries)
            if (entry.Name == country)
                for (const CInnerCountryEntry& inner : entry.InnerCountries)
                    if (inner.Name == region)
                        ShowRegionCounties(inner.CountryID, inner.ID);
        m_LastInnerCountry = region;
        Invalidate(FALSE);
    }
}

// --- keys

bool frmSupplierSearch::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Enter and any Control chord are swallowed before the type-ahead and frmBase.
    if (key == VK_RETURN || control)
        return true;
    if (m_TypedPrefix.Type(*this, GetTypedText(), control)) {
        const int found = m_TypedPrefix.FindRow(m_Results, &CSupplierResult::CompanyDisplayName);
        if (found >= 0)
            ScrollToResult(found);
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSupplierSearch::ScrollToResult(int index)
{
    if (index < 0 || index >= ResultCount())
        return;
    // Laying out through index reads and measures the cards up to it, so its top and bottom are
    // exact before scrolling.
    LayoutCards(index);
    const CSupplierResult& advert = m_Results[static_cast<size_t>(index)];
    // A card above the view scrolls to sit a pixel below y 130: with m_CardTop 500 the offset
    // becomes 369, drawing it at 131. A card below the view scrolls its bottom a pixel inside the
    // view: with m_CardBottom 1000 the offset becomes 1000 - 130 - 402 + 1 = 469.
    if (advert.m_CardTop - m_ScrollOffset < LIST_TOP)
        m_ScrollOffset = std::max(advert.m_CardTop - LIST_TOP - 1, 0);
    else if (advert.m_CardBottom > LIST_TOP + m_ScrollVisible + m_ScrollOffset)
        m_ScrollOffset = advert.m_CardBottom - LIST_TOP - m_ScrollVisible + 1;
    ShowScrollRange();
    Invalidate(FALSE);
}

void frmSupplierSearch::UpdateScrollRange()
{
    LayoutCards();
    // For example, a last bottom of 1000 gives a total of 872; no results give 0.
    m_ScrollTotal = m_Results.empty() ? 0 : m_Results.back().m_CardBottom - 128;
    // Clamping keeps the offset in range when the total has shrunk.
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmSupplierSearch::OnTimer(UINT_PTR id)
{
    // Every timer id is offered to the type-ahead first.
    m_TypedPrefix.Expire(*this, id);
    if (id == IDT_BANNERPOLL)
        PollBanners();
    // Each tick measures one more batch; once every card is read, the timer stops and the range is
    // recomputed from exact heights.
    if (id == IDT_MEASURECARDS && MeasureMoreCards()) {
        KillTimer(IDT_MEASURECARDS);
        UpdateScrollRange();
    }
    frmBase::OnTimer(id);
}
