/*
 * Reads the site addresses from the program's registry key, falling back to a built-in default,
 * and builds the uploads folder from the maker's address.
 */
#include "framework/ProductSite.h"

#include "data/RegistryRoutines.h"

namespace {

const char* const DEFAULT_SITE = "https://www.orvanta.com";

CString SiteValue(const char* name, const CString& fallback)
{
    CString address;
    if (RegReadString(kProgramKey, name, &address) != kRegOk)
        address.Empty();
    address.Trim();
    if (address.IsEmpty())
        address = fallback;
    // The trim also runs on the fallback, so no address ends with "/" whatever its source.
    address.TrimRight('/');
    return address;
}

} // namespace

CString ProductSiteAddress()
{
    return SiteValue("SiteAddress", DEFAULT_SITE);
}

CString MakerSiteAddress()
{
    return SiteValue("MakerSiteAddress", ProductSiteAddress());
}

CString ProductUploadsAddress()
{
    return MakerSiteAddress() + "/Orvanta/Uploads/";
}
