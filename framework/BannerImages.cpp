/*
 * FetchBanner checks a banner name with IsPlainFileName before joining it to the uploads address
 * and to the banner folder, so a downloaded name cannot point outside that folder.
 */
#include "framework/BannerImages.h"

#include "framework/ProductSite.h"
#include "platform/files/CPaths.h"
#include "data/DatabaseRoutines.h"

namespace {

constexpr std::int64_t BANNER_CAP = 2 * 1024 * 1024;
constexpr std::size_t NAME_CAP = 255;

} // namespace

bool IsPlainFileName(const CString& name)
{
    // ".." is refused anywhere in the name, so "a..b" fails too. "/", "\" and ":" rule out
    // subfolders and drive names.
    if (name.IsEmpty() || name == "." || name.Find("..") >= 0 || name.FindOneOf("/\\:") >= 0)
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] < 0x20 || name[i] == 0x7F)
            return false;
    // The cap counts UTF-8 bytes, not characters.
    return name.ToUtf8().size() <= NAME_CAP;
}

CString BannerFolder()
{
    return paths::Join(GetInstallPath(), "BannerImages");
}

EFetchResult FetchBanner(const CString& bannerName, const std::atomic<bool>* cancel)
{
    // Without an install path there is no banner folder to write into.
    if (!IsPlainFileName(bannerName) || GetInstallPath().IsEmpty())
        return EFetchResult::NotFetched;
    const CString address = ProductUploadsAddress() + net::PercentEncode(bannerName);
    return CInternetSession::DownloadToFile(address, paths::Join(BannerFolder(), bannerName), BANNER_CAP, cancel);
}
