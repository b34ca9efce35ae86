#include "framework/ProductSite.h"

#include "data/RegistryRoutines.h"

namespace {

const char* const DEFAULT_SITE = "https://www.orvanta.com";

} // namespace

CString ProductSiteAddress()
{
    CString address;
    if (RegReadString(kProgramKey, "SiteAddress", &address) != kRegOk)
        address.Empty();
    address.Trim();
    if (address.IsEmpty())
        address = DEFAULT_SITE;
    address.TrimRight('/');
    return address;
}

CString ProductUploadsAddress()
{
    return ProductSiteAddress() + "/Orvanta/Uploads/";
}
