#pragma once
// Verifies a downloaded setup program against its detached Ed25519
// signature (the same path plus ".sig", 64 raw bytes) with the maker's
// public key from the setting "UpdateSigningKey" (base64, 32 bytes). No key
// is configured by default, so nothing downloaded is ever started.

#include "data/CSetupHandOver.h"

class CSignedSetupVerifier : public ISetupVerifier {
public:
    static constexpr const char* kSignatureSuffix = ".sig";

    // Whether a usable key is configured.
    static bool HasKey();
    bool IsVerified(const CString& path) const override;
};
