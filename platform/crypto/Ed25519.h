#pragma once
// Ed25519 signatures: raw 32-byte keys, raw 64-byte detached signatures.

#include "platform/text/CString.h"

#include <string>
#include <string_view>

namespace crypto {

// False for a key or signature of the wrong size as for a wrong signature.
bool VerifyEd25519(std::string_view publicKey, std::string_view data, std::string_view signature);

// For the tests that sign what they serve: a fresh key pair and a signature.
struct CEd25519KeyPair {
    std::string m_Public;
    std::string m_Private;
};
CEd25519KeyPair GenerateEd25519KeyPair();
std::string SignEd25519(std::string_view privateKey, std::string_view data);

// Base64 text (as a setting holds a key); false when it is not base64.
bool DecodeBase64(const CString& text, std::string& bytes);
CString EncodeBase64(std::string_view bytes);

} // namespace crypto
