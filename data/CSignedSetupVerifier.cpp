/*
 * Reads a base64 public key from the registry and checks a setup file against the signature file
 * beside it. Any step that fails gives false.
 */
#include "data/CSignedSetupVerifier.h"

#include "platform/crypto/Ed25519.h"
#include "data/RegistryRoutines.h"

#include <fstream>
#include <sstream>

namespace {

bool ReadKey(std::string& key)
{
    CString text;
    if (RegReadString(kProgramKey, "UpdateSigningKey", &text) != kRegOk || text.IsEmpty())
        return false;
    // A key that does not decode, or decodes to anything but 32 bytes, is refused.
    return crypto::DecodeBase64(text, key) && key.size() == 32;
}

bool ReadFile(const CString& path, std::string& bytes)
{
    // Binary mode keeps the bytes exactly as stored, which the signature check needs.
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in)
        return false;
    std::stringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}

} // namespace

bool CSignedSetupVerifier::HasKey()
{
    std::string key;
    return ReadKey(key);
}

bool CSignedSetupVerifier::IsVerified(const CString& path) const
{
    std::string key;
    std::string program;
    std::string signature;
    // The checks run left to right and stop at the first failure. An empty program file is refused
    // before the signature file is read.
    return ReadKey(key) && ReadFile(path, program) && !program.empty() &&
           ReadFile(path + kSignatureSuffix, signature) && crypto::VerifyEd25519(key, program, signature);
}
