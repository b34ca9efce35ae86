// The supplier directory's banners: the ones whose files are here are
// loaded as their cards are read, the missing ones fetched in the
// background, and a poll every 100 ms takes each file as it arrives. A
// fetch that fails keeps the placeholder for that search; the poll stops
// when nothing is pending.

#include "suppliers/frmSupplierSearch.h"

#include "framework/BannerImages.h"
#include "framework/CPictureLoader.h"
#include "platform/files/CPaths.h"
#include "suppliers/CBannerDownloads.h"

#include <filesystem>
#include <string>

// Each file is read once, whichever adverts show it; one not here yet is
// fetched, and the poll takes it when it arrives.
int frmSupplierSearch::AddBanner(const CString& file)
{
    auto [place, added] = m_BannerPlaces.try_emplace(file.ToUtf8(), static_cast<int>(m_Banners.size()));
    if (!added)
        return place->second;
    CSupplierBanner& banner = m_Banners.emplace_back();
    banner.m_FileName = file;
    LoadBannerImage(banner);
    if (banner.m_Pending) {
        CBannerDownloads::Start(file);
        SetTimer(IDT_BANNERPOLL, 100);
    }
    return place->second;
}

// A file that is no picture keeps the placeholder, without a message.
void frmSupplierSearch::LoadBannerImage(CSupplierBanner& banner)
{
    m_CardsLaidOut = false;
    banner.m_Loaded = false;
    banner.m_Pending = false;
    const CString path = paths::Join(BannerFolder(), banner.m_FileName);
    std::error_code error;
    if (!std::filesystem::exists(path.ToUtf8(), error)) {
        banner.m_Pending = true;
        return;
    }
    CPicture picture;
    if (!CPictureLoader::Load(path, picture).IsEmpty())
        return;
    const CSize size = CPictureLoader::PixelSize(picture);
    CDC image;
    image.CreateCompatibleDC(nullptr);
    banner.m_Image.DeleteObject();
    banner.m_Image.CreateCompatibleBitmap(&image, size.cx, size.cy);
    CBitmap* previous = image.SelectObject(&banner.m_Image);
    CPictureLoader::Render(picture, &image, CRect(0, 0, size.cx, size.cy));
    image.SelectObject(previous);
    banner.m_Loaded = true;
    banner.m_Width = size.cx;
    banner.m_Height = size.cy;
}

void frmSupplierSearch::PollBanners()
{
    bool loaded = false;
    bool missing = false;
    for (CSupplierBanner& banner : m_Banners) {
        if (!banner.m_Pending)
            continue;
        switch (CBannerDownloads::State(banner.m_FileName)) {
        case EBannerFetch::Done:
        case EBannerFetch::None: // fetched by an earlier search, or put there by hand
            LoadBannerImage(banner);
            if (banner.m_Pending) {
                banner.m_Pending = false; // gone again: keep the placeholder
            } else {
                loaded = true;
                m_ResultsChanged = true;
            }
            break;
        case EBannerFetch::Failed:
            banner.m_Pending = false;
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

const CSupplierBanner* frmSupplierSearch::BannerOf(const CSupplierResult& result) const
{
    return result.m_Banner >= 0 ? &m_Banners[static_cast<size_t>(result.m_Banner)] : nullptr;
}

const CSupplierBanner* frmSupplierSearch::BannerOf(int index) const
{
    return index >= 0 && index < ResultCount() ? BannerOf(m_Results[static_cast<size_t>(index)]) : nullptr;
}
