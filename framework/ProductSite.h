#pragma once
// The addresses of the product's web site (the registry value
// "SiteAddress" under the program's key) and of the maker's web site, which
// serves the banner pictures ("MakerSiteAddress", else the product's site).
// Tests point both at a local site. Neither ends with a "/", so paths are
// appended as they stand.

#include "platform/text/CString.h"

CString ProductSiteAddress();
CString MakerSiteAddress();

// Where the maker keeps the pictures adverts name (banners): the maker's
// uploads folder, ending with "/" so a file name is appended as it stands.
CString ProductUploadsAddress();
