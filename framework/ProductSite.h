#pragma once
// The address of the product's web site: the registry value "SiteAddress"
// under the program's key (tests point it at a local site), else the
// public site. Never ends with a "/", so paths are appended as they stand.

#include "platform/text/CString.h"

CString ProductSiteAddress();

// Where the maker keeps the pictures adverts name (banners): the site's
// uploads folder, ending with "/" so a file name is appended as it stands.
CString ProductUploadsAddress();
