#pragma once
// The supplier directory: one category of suppliers, a place chosen in up
// to three lists (country, region, county or state), and a search over the
// downloaded adverts whose results show as cards with their links, banner
// and description. A card's supplier can be kept in the address book.

#include "framework/CTypeAhead.h"
#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "suppliers/CCountryEntry.h"
#include "suppliers/CSupplierAdvert.h"
#include "suppliers/CSupplierResult.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

constexpr UINT_PTR IDT_BANNERPOLL = 43;
constexpr UINT_PTR IDT_MEASURECARDS = 44;
constexpr int NO_HOVER = 9999;

class frmSupplierSearch : public frmBase {
public:
    enum EHit { HIT_NOTHING = 0, HIT_WEBSITE = 1, HIT_EMAIL = 2, HIT_ADD_TO_BOOK = 3, HIT_BANNER = 4 };

    explicit frmSupplierSearch(CWnd* parent = nullptr);
    ~frmSupplierSearch() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;

    // --- places
    void ShowCountryLocations(int countryID);
    void ShowRegionCounties(int countryID, int regionID);
    void RefreshLocationLists();
    void ScrollToResult(int index);

    // --- the search
    void OnSearch();
    void RecordSearchHit();
    void LoadResults();

    // --- the cards
    // The advert of a result with all its texts, read when a card needs it
    // (kept while its card shows); empty but for its name when it cannot be
    // read.
    const CSupplierAdvert& Advert(int index);
    // Reads what places the card, with the next cards not read yet, when
    // it is not known yet.
    void ReadCard(int index);
    // With measure clear, a card whose facts are not read yet has an
    // estimated height.
    int CardHeight(int index, bool measure = true);
    // Places every card in list coordinates from y 130. Cards are read (and
    // their descriptions measured) down to the bottom of the view (so every
    // card in view and above it is exact) and through the card at
    // measureThrough; the rest are read a batch at a time by timer 44, after
    // which the scroll range is exact too.
    void LayoutCards(int measureThrough = -1);
    // The paint's layout: the places of the last one stay while no card's
    // height changed and every card down to the view's bottom is read.
    void LayoutCardsForView();
    // One batch; true when every card is read.
    bool MeasureMoreCards();
    void UpdateScrollRange();
    void HitTestCards(CPoint point);
    // False when the insert failed (the directory stays, with a notice).
    bool AddToAddressBook(int index);
    // The site link with "RefID=Orvanta", the banner's page, the mail link.
    static CString SiteAddress(const CSupplierAdvert& advert);
    static CString BannerAddress(const CSupplierAdvert& advert);
    static const char MAIL_SUBJECT[];

    // --- banners
    // The place of the banner file among the search's banners, loaded when
    // it is here and fetched in the background when it is not.
    int AddBanner(const CString& file);
    void LoadBannerImage(CSupplierBanner& banner);
    void PollBanners();
    // The banner a result shows; null when it has none.
    const CSupplierBanner* BannerOf(int index) const;

    int ResultCount() const { return static_cast<int>(m_Results.size()); }
    CString DropDownText(const char* key);

    CString m_CategoryKey;
    int m_SearchButtonX = 470;
    bool m_SearchPressed = false;
    bool m_SearchHover = false;
    bool m_ResultsChanged = false;
    CString m_ServiceType;
    CString m_MenuGroup; // the category key until set-up, then its menu group
    CString m_LastCountry;
    CString m_LastInnerCountry;
    std::vector<CCountryEntry> m_Countries;
    CTypeAhead m_TypedPrefix;
    CString m_StatusText;
    std::vector<CSupplierResult> m_Results;
    std::vector<CSupplierBanner> m_Banners;
    std::unordered_map<std::string, int> m_BannerPlaces; // by file name
    int m_HoverEmail = NO_HOVER;
    int m_HoverWebsite = NO_HOVER;
    int m_HoverAddToBook = NO_HOVER;
    int m_HitKind = HIT_NOTHING;
    int m_HitIndex = 0;
    CRgn m_CardRegion;
    CRgn m_WindowRegion;
    bool m_CardsLaidOut = false; // cleared when a card's height may change
    int m_LaidOutCount = 0;
    int m_FirstUnmeasured = 0; // the first card the last layout gave an estimate
    int m_PaintedFrom = 0;     // the cards the last paint drew
    int m_PaintedTo = 0;
    int m_ReadThrough = 0;     // every card before it is read

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    const CCountryEntry* CountryNamed(const CString& name) const;
    const CCountryEntry* CountryWithID(int id) const;
    void PlaceDropDown(const char* key, int x, bool visible);
    void SetDropDownItems(const char* key, const std::vector<CString>& items);
    void PresetLocation();
    void PaintCard(CDC* dc, const CSupplierAdvert& advert, int index);
    // Reads the adverts of results [from, to) not kept yet, together.
    void LoadAdverts(int from, int to);
    // Lets go of the adverts whose cards the last paint did not draw.
    void ForgetAdvertsOutOfView();
    // The height of a description as its card draws it.
    int DescriptionHeight(const CString& text);
    // Reads the cards of up to `most` results from `from` on not read yet.
    void ReadCards(int from, int most);
    const CSupplierBanner* BannerOf(const CSupplierResult& result) const;

    std::map<int, CSupplierAdvert> m_Adverts; // by result, for the cards in view
};
