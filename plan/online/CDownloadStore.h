#pragma once
// What the start-up online update and the regional updates download into
// the accounts database: countries with their regions and counties or
// states, supplier adverts, feature adverts, and the dates the next
// download asks from. Every stored record is an upsert, so a download asked
// again is harmless; each call is one change.

#include "platform/text/CString.h"

#include <vector>

class CDownloadStore {
public:
    // The records of one piece of the geography download.
    static bool StoreGeography(const std::vector<CString>& records);
    // The records of one piece of the supplier advert download.
    static bool StoreSupplierAds(const std::vector<CString>& records);
    // One feature advert record of the start-up update ("DELETE" in its
    // third field removes the link), split into its fields.
    static bool StoreFeatureAd(const std::vector<CString>& fields);
    // One feature advert record of the regional updates.
    static bool StoreRegionalFeatureAd(const std::vector<CString>& fields);

    // The server's date, for the geography and for the adverts, each only
    // when its downloads were complete.
    static bool StoreDownloadDates(int year, int month, int day, bool geography, bool adverts);
};
