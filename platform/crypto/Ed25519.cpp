/*
 * Wraps OpenSSL's EVP interface for Ed25519 key generation, signing and verifying on raw byte
 * strings, plus Qt base64 conversion for carrying those bytes as text. Keys and contexts are held
 * in unique_ptrs with their OpenSSL free functions, so every early return releases them. Failures
 * give false or an empty result rather than throwing.
 */
#include "platform/crypto/Ed25519.h"

#include <QByteArray>
#include <openssl/evp.h>

#include <memory>

namespace crypto {

namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

bool VerifyEd25519(std::string_view publicKey, std::string_view data, std::string_view signature)
{
    // Raw Ed25519 public keys are 32 bytes and signatures are 64; any other size is rejected
    // before OpenSSL is called.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()),
             EVP_PKEY_free);
    MdContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 processes the whole message in one pass with no separate digest, so the digest
    // argument is null and the one-shot EVP_DigestVerify follows.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL returns 1 for a valid signature, 0 for a mismatch and a negative value on error;
    // only 1 is accepted.
    return EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(data), data.size()) == 1;
}

CEd25519KeyPair GenerateEd25519KeyPair()
{
    CEd25519KeyPair pair;
    EVP_PKEY* raw = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    PKey key(raw, EVP_PKEY_free);
    if (!key)
        return pair;
    std::size_t length = 32;
    pair.m_Public.resize(32);
    pair.m_Private.resize(32);
    EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pair.m_Public.data()), &length);
    // The previous call overwrote length with the number of bytes it wrote, so length is reset to
    // the buffer size before the private key is read.
    length = 32;
    EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(pair.m_Private.data()), &length);
    return pair;
}

std::string SignEd25519(std::string_view privateKey, std::string_view data)
{
    PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(privateKey), privateKey.size()),
             EVP_PKEY_free);
    MdContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::string();
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, Bytes(data),
                       data.size()) != 1)
        return std::string();
    // The string is trimmed to the length OpenSSL reports having written.
    signature.resize(length);
    return signature;
}

bool DecodeBase64(const CString& text, std::string& bytes)
{
    // Surrounding whitespace is trimmed, and any invalid base64 aborts decoding; on false, bytes
    // is left as it was.
    auto decoded = QByteArray::fromBase64Encoding(text.q().trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    bytes.assign(decoded.decoded.constData(), static_cast<std::size_t>(decoded.decoded.size()));
    return true;
}

CString EncodeBase64(std::string_view bytes)
{
    return CString(QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64()));
}

} // namespace crypto
