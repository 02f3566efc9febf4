/*
 * Owns one OpenSSL key per object and converts it to and from DER. Both factories return null
 * instead of an object without a key, so the exports can use key_ unchecked.
 */
#include "crypto/rsa_private_key.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace crypto {

RSAPrivateKey::RSAPrivateKey(EVP_PKEY* key) : key_(key) {}

RSAPrivateKey::~RSAPrivateKey() {
  EVP_PKEY_free(key_);
}

// static
std::unique_ptr<RSAPrivateKey> RSAPrivateKey::Create(uint16_t num_bits) {
  EVP_PKEY* key = EVP_RSA_gen(num_bits);
  return key ? std::unique_ptr<RSAPrivateKey>(new RSAPrivateKey(key)) : nullptr;
}

// static
std::unique_ptr<RSAPrivateKey> RSAPrivateKey::CreateFromPrivateKeyInfo(
    std::span<const uint8_t> input) {
  // A separate pointer, because d2i moves it past the bytes it has parsed.
  const unsigned char* p = input.data();
  PKCS8_PRIV_KEY_INFO* info =
      d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, static_cast<long>(input.size()));
  if (!info) {
    return nullptr;
  }
  // Rejects trailing data: a 100-byte structure in a 101-byte input leaves p one byte short of the
  // end.
  const bool whole = p == input.data() + input.size();
  EVP_PKEY* key = EVP_PKCS82PKEY(info);
  PKCS8_PRIV_KEY_INFO_free(info);
  if (!key || !whole || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
    // EVP_PKEY_free accepts null, so this branch also serves a failed conversion.
    EVP_PKEY_free(key);
    return nullptr;
  }
  return std::unique_ptr<RSAPrivateKey>(new RSAPrivateKey(key));
}

bool RSAPrivateKey::ExportPrivateKey(std::vector<uint8_t>* output) const {
  PKCS8_PRIV_KEY_INFO* info = EVP_PKEY2PKCS8(key_);
  if (!info) {
    return false;
  }
  // A null pointer makes i2d allocate the buffer, which must then be freed here.
  unsigned char* der = nullptr;
  const int length = i2d_PKCS8_PRIV_KEY_INFO(info, &der);
  PKCS8_PRIV_KEY_INFO_free(info);
  if (length <= 0) {
    return false;
  }
  output->assign(der, der + length);
  // The buffer holds the private key, so it is wiped as it is freed; the copy in output is the
  // caller's to wipe.
  OPENSSL_clear_free(der, static_cast<size_t>(length));
  return true;
}

bool RSAPrivateKey::ExportPublicKey(std::vector<uint8_t>* output) const {
  unsigned char* der = nullptr;
  const int length = i2d_PUBKEY(key_, &der);
  if (length <= 0) {
    return false;
  }
  output->assign(der, der + length);
  OPENSSL_free(der);
  return true;
}

}  // namespace crypto
