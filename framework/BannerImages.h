#pragma once
// Banner pictures of adverts live as plain files in "BannerImages" under
// the install folder. Their names come from downloads, so only a plain
// name is ever read, requested or written there.

#include "platform/net/CInternetSession.h"
#include "platform/text/CString.h"

#include <atomic>

// No separator, no drive, no "..", no control character, not "." alone,
// at most 255 bytes.
bool IsPlainFileName(const CString& name);

CString BannerFolder();

// Fetches the banner from the maker's site ("/Orvanta/Uploads/" and the
// name) into the banner folder. A failed fetch (error page, cut, over
// 2 MiB) leaves any earlier file of that name as it was.
EFetchResult FetchBanner(const CString& bannerName, const std::atomic<bool>* cancel = nullptr);
