#pragma once
// The downloads of the start-up online update: geography, supplier adverts
// and feature adverts from the product's web site into the accounts
// database, with the banners of the feature adverts. Each reads and writes
// the splash's members that the progress and the later steps rely on.
// Every stored record is an upsert, so a download asked again is harmless.

#include "platform/text/CString.h"

class frmSplash;

class CSplashDownloads {
public:
    explicit CSplashDownloads(frmSplash& splash) : m_Splash(splash) {}

    // Each answers whether its reply was read to its end (status 200) with
    // no record refused as damaged; the records around a refused one are
    // stored all the same. Failures to open or read the geography and
    // feature-advert replies pass on to the caller; the supplier adverts
    // swallow their own.
    bool UpdateGeography();
    bool UpdateSupplierAds();
    bool UpdateFeatureAds();
    // One record of the feature-advert reply, with its banner.
    void StoreFeatureAdRecord(const CString& record);
    // The advertiser accounts are not downloaded: nothing reads them.
    bool UpdateSupplierAccounts() { return true; }
    void StoreSupplierAccountRecord(const CString&) {}

private:
    frmSplash& m_Splash;
};

// When the geography or the directory was last downloaded, as the accounts
// database keeps it; 0, 0, 0 when it cannot be read.
struct CDownloadDate {
    int m_Year = 0;
    int m_Month = 0;
    int m_Day = 0;
};
enum class CAccountsDate { Geography, Directory };
CDownloadDate ReadAccountsDate(CAccountsDate which);
