#include "shell/SupportAddress.h"

#include "data/RegistryRoutines.h"

namespace {

const char* const DEFAULT_SUPPORT_ADDRESS = "support@orvanta.com";

// One address: something before and after a single "@", and nothing that
// would add headers or further recipients to the mail link.
bool IsPlainAddress(const CString& address)
{
    int at = address.Find("@");
    if (at <= 0 || at == address.GetLength() - 1 || address.Find("@", at + 1) >= 0)
        return false;
    for (const char* bad : {"?", "&", ",", ";", " ", "%", "<", ">", "\"", "/", ":"})
        if (address.Find(bad) >= 0)
            return false;
    return true;
}

} // namespace

CString SupportEmailAddress()
{
    CString address;
    if (RegReadString(kProgramKey, "SupportAddress", &address) != kRegOk)
        address.Empty();
    address.Trim();
    return IsPlainAddress(address) ? address : CString(DEFAULT_SUPPORT_ADDRESS);
}
