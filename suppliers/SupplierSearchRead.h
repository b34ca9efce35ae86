#pragma once
// The supplier directory's reads of the downloaded adverts (FernleafAds in
// the accounts database). A search reads the row and name of every advert
// it finds, no more; what places a card and the whole advert are read by
// row, a batch at a time, for the cards that need them. A failure is
// written to the debug log; what was read before it stays.

#include "suppliers/CSupplierAdvert.h"
#include "suppliers/CSupplierResult.h"

#include <cstdint>
#include <functional>
#include <vector>

// The active adverts of the service type shown in the country, everywhere
// ("All") or in the county: countyItem is the county between two "|", found
// as a whole item of the advert's list of regions (so a "%" or "_" in it is
// no wildcard). Taken as they come, in the order the database gives.
void ReadSupplierResults(const CString& serviceType, const CString& country, const CString& countyItem,
                         std::vector<CSupplierResult>& results);

// What places an advert's card: its facts, its banner's file (empty
// without one, or when the name is no plain file name) and its
// description as the card draws it.
struct CAdvertCard {
    std::int64_t m_RowID = 0;
    CAdvertFacts m_Facts;
    CString m_BannerFile;
    CString m_Description;
};
// The cards of the adverts with these row ids; rows that are gone are left
// out.
void ReadAdvertCards(const std::vector<std::int64_t>& rowIDs, const std::function<void(const CAdvertCard&)>& take);

// Whole adverts by row id.
void ReadAdverts(const std::vector<std::int64_t>& rowIDs,
                 const std::function<void(std::int64_t rowID, CSupplierAdvert& advert)>& take);
