// An RSA private key held by OpenSSL, made from a DER PrivateKeyInfo
// (PKCS#8) or generated, with its DER encodings.
//
//   std::unique_ptr<crypto::RSAPrivateKey> key =
//       crypto::RSAPrivateKey::CreateFromPrivateKeyInfo(der);
//   std::vector<uint8_t> spki;
//   key->ExportPublicKey(&spki);
//
// Neither copyable nor movable: callers hold it by pointer. Any thread,
// one at a time.

#ifndef STANDIN_CRYPTO_RSA_PRIVATE_KEY_H_
#define STANDIN_CRYPTO_RSA_PRIVATE_KEY_H_

#include <stdint.h>

#include <memory>
#include <span>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;

namespace crypto {

class RSAPrivateKey {
 public:
  RSAPrivateKey(const RSAPrivateKey&) = delete;
  RSAPrivateKey& operator=(const RSAPrivateKey&) = delete;
  ~RSAPrivateKey();

  // Null when generation fails.
  static std::unique_ptr<RSAPrivateKey> Create(uint16_t num_bits);
  // Null unless `input` is exactly one DER PrivateKeyInfo of an RSA key.
  static std::unique_ptr<RSAPrivateKey> CreateFromPrivateKeyInfo(
      std::span<const uint8_t> input);

  // DER PrivateKeyInfo / SubjectPublicKeyInfo.
  bool ExportPrivateKey(std::vector<uint8_t>* output) const;
  bool ExportPublicKey(std::vector<uint8_t>* output) const;

  EVP_PKEY* key() const { return key_; }

 private:
  explicit RSAPrivateKey(EVP_PKEY* key);

  EVP_PKEY* const key_;
};

}  // namespace crypto

#endif  // STANDIN_CRYPTO_RSA_PRIVATE_KEY_H_
