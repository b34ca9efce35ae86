// The supplier directory's banners: the ones whose files are here are
// loaded after a search, the missing ones fetched in the background, and a
// poll every 100 ms takes each file as it arrives. A fetch that fails keeps
// the placeholder for that search; the poll stops when nothing is pending.

#include "suppliers/frmSupplierSearch.h"

#include "framework/BannerImages.h"
#include "framework/CPictureLoader.h"
#include "platform/files/CPaths.h"
#include "suppliers/CBannerDownloads.h"

#include <filesystem>
#include <map>
#include <string>

// Adverts of one account often share a banner: each file is read once.
bool frmSupplierSearch::CheckBannerFiles()
{
    bool allThere = true;
    std::map<std::string, const CSupplierAdvert*> loaded;
    for (int i = 0; i < ResultCount(); ++i) {
        CSupplierAdvert& advert = m_Results[static_cast<size_t>(i)];
        if (!advert.Has(ADVERT_BANNER))
            continue;
        auto same = loaded.find(advert.BannerFileName().ToUtf8());
        if (same != loaded.end()) {
            advert.m_BannerImage = same->second->m_BannerImage;
            advert.m_BannerWidth = same->second->m_BannerWidth;
            advert.m_BannerHeight = same->second->m_BannerHeight;
            advert.m_BannerLoaded = true;
            advert.m_BannerPending = false;
            m_CardsLaidOut = false;
            continue;
        }
        LoadBannerImage(i);
        if (advert.m_BannerLoaded)
            loaded[advert.BannerFileName().ToUtf8()] = &advert;
        allThere &= !advert.m_BannerPending;
    }
    return allThere;
}

void frmSupplierSearch::StartMissingBannerDownloads()
{
    CBannerDownloads::ForgetFailures(); // a new search tries again
    for (const CSupplierAdvert& advert : m_Results)
        if (advert.m_BannerPending)
            CBannerDownloads::Start(advert.BannerFileName());
}

// A file that is no picture keeps the placeholder, without a message.
void frmSupplierSearch::LoadBannerImage(int index)
{
    CSupplierAdvert& advert = m_Results[static_cast<size_t>(index)];
    m_CardsLaidOut = false;
    advert.m_BannerLoaded = false;
    advert.m_BannerPending = false;
    const CString name = advert.BannerFileName();
    if (name.IsEmpty())
        return;
    const CString path = paths::Join(BannerFolder(), name);
    std::error_code error;
    if (!std::filesystem::exists(path.ToUtf8(), error)) {
        advert.m_BannerPending = true;
        return;
    }
    CPicture picture;
    if (!CPictureLoader::Load(path, picture).IsEmpty())
        return;
    const CSize size = CPictureLoader::PixelSize(picture);
    CDC image;
    image.CreateCompatibleDC(nullptr);
    advert.m_BannerImage.DeleteObject();
    advert.m_BannerImage.CreateCompatibleBitmap(&image, size.cx, size.cy);
    CBitmap* previous = image.SelectObject(&advert.m_BannerImage);
    CPictureLoader::Render(picture, &image, CRect(0, 0, size.cx, size.cy));
    image.SelectObject(previous);
    advert.m_BannerLoaded = true;
    advert.m_BannerWidth = size.cx;
    advert.m_BannerHeight = size.cy;
}

void frmSupplierSearch::PollBanners()
{
    bool loaded = false;
    bool missing = false;
    for (int i = 0; i < ResultCount(); ++i) {
        CSupplierAdvert& advert = m_Results[static_cast<size_t>(i)];
        if (!advert.m_BannerPending)
            continue;
        switch (CBannerDownloads::State(advert.BannerFileName())) {
        case EBannerFetch::Done:
        case EBannerFetch::None: // fetched by an earlier search, or put there by hand
            LoadBannerImage(i);
            if (advert.m_BannerPending) {
                advert.m_BannerPending = false; // gone again: keep the placeholder
            } else {
                loaded = true;
                m_ResultsChanged = true;
            }
            break;
        case EBannerFetch::Failed:
            advert.m_BannerPending = false;
            break;
        case EBannerFetch::Running:
            missing = true;
            break;
        }
    }
    if (loaded)
        Invalidate(FALSE);
    if (!missing)
        KillTimer(IDT_BANNERPOLL);
}
