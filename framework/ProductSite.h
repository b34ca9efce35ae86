#pragma once
// The address of the product's web site: the registry value "SiteAddress"
// under the program's key (tests point it at a local site), else the
// public site. Never ends with a "/", so paths are appended as they stand.

#include "platform/text/CString.h"

CString ProductSiteAddress();
