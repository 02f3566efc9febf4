/*
 * Turns a 32-byte seed into code words and back, and derives from such a seed an Ed25519 key pair
 * that can sign. Derivation stretches the seed with HKDF, takes the output as the Ed25519 private
 * seed and stores it together with its public key as one 64-byte private key. Signing rebuilds the
 * key from the first half and checks the second half against it. The functions share no state, and
 * failures of OpenSSL come back as false.
 */
#include "components/pelva_sync/crypto/crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <array>
#include <memory>
#include <optional>

#include "base/check.h"
#include "base/logging.h"
#include "components/pelva_sync/internal/bip39.h"
#include "components/pelva_sync/internal/scoped_wipe.h"

namespace pelva_sync::crypto {

namespace {

struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using ScopedPkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;

bool Hkdf512(base::span<const uint8_t> seed,
             base::span<const uint8_t> salt,
             base::span<const uint8_t> info,
             uint8_t* out,
             size_t out_size) {
  EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
  if (!kdf) {
    return false;
  }
  EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
  // The context holds its own reference to the algorithm, so the fetched one can be released at
  // once, before the null check, and no path leaks it.
  EVP_KDF_free(kdf);
  if (!ctx) {
    return false;
  }
  // The parameter constructor wants a non-const char pointer, hence a writable array. The length 0
  // passed with it makes OpenSSL take strlen, here 6.
  char digest[] = "SHA512";
  // The parameters only point at the caller's bytes, which must outlive the derive call. The casts
  // drop const because the constructors take plain void pointers; the derivation only reads the
  // inputs.
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_octet_string(
          OSSL_KDF_PARAM_KEY, const_cast<uint8_t*>(seed.data()), seed.size()),
      OSSL_PARAM_construct_octet_string(
          OSSL_KDF_PARAM_SALT, const_cast<uint8_t*>(salt.data()), salt.size()),
      OSSL_PARAM_construct_octet_string(
          OSSL_KDF_PARAM_INFO, const_cast<uint8_t*>(info.data()), info.size()),
      OSSL_PARAM_construct_end(),
  };
  bool ok = EVP_KDF_derive(ctx, out, out_size, params) == 1;
  EVP_KDF_CTX_free(ctx);
  return ok;
}

ScopedPkey Ed25519FromSeed(const uint8_t* seed) {
  return ScopedPkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 seed, kSeedSize));
}

bool PublicKeyOf(EVP_PKEY* key, uint8_t* out) {
  // Goes in as the room in `out` and comes back as the number of bytes written.
  size_t size = kEd25519PublicKeySize;
  return EVP_PKEY_get_raw_public_key(key, out, &size) == 1 &&
         size == kEd25519PublicKeySize;
}

}  // namespace

std::string PassphraseFromBytes32(base::span<const uint8_t> bytes) {
  CHECK_EQ(bytes.size(), kSeedSize);
  std::optional<std::string> words = internal::EntropyToMnemonic(bytes);
  // Holds for each input that passes the size check above: 32 bytes is the largest size
  // EntropyToMnemonic accepts and a multiple of 4.
  CHECK(words);
  return std::move(*words);
}

bool MnemonicToBytes32(std::string_view words, std::vector<uint8_t>* bytes) {
  DCHECK(bytes);
  // Old content is dropped before decoding, so after a failure the caller holds 32 zeros and not
  // its former bytes.
  bytes->assign(kSeedSize, 0);
  if (internal::MnemonicToEntropy(words, *bytes) == 0) {
    LOG(ERROR) << "bip39_mnemonic_to_bytes failed";
    return false;
  }
  return true;
}

bool DeriveSigningKeysFromSeed(base::span<const uint8_t> seed,
                               base::span<const uint8_t> salt,
                               base::span<const uint8_t> info,
                               std::vector<uint8_t>* public_key,
                               std::vector<uint8_t>* private_key) {
  DCHECK(public_key);
  DCHECK(private_key);
  std::array<uint8_t, kSeedSize> signing_seed;
  // Declared after the array, so it is destroyed first, while the array still exists, on each
  // return path below.
  internal::ScopedWipe wipe_signing_seed(signing_seed);
  if (!Hkdf512(seed, salt, info, signing_seed.data(), signing_seed.size())) {
    return false;
  }
  ScopedPkey key = Ed25519FromSeed(signing_seed.data());
  std::array<uint8_t, kEd25519PublicKeySize> public_bytes;
  if (!key || !PublicKeyOf(key.get(), public_bytes.data())) {
    return false;
  }
  // Both halves are known by now and no later step returns false, which is why a failure leaves
  // the two outputs as they were.
  public_key->assign(public_bytes.begin(), public_bytes.end());
  // Wipe the old key before the vector may reallocate over it.
  OPENSSL_cleanse(private_key->data(), private_key->size());
  private_key->clear();
  // Room for all 64 bytes at once: otherwise the second insert could move the vector and leave the
  // seed behind in freed memory.
  private_key->reserve(kEd25519PrivateKeySize);
  private_key->insert(private_key->end(), signing_seed.data(),
                      signing_seed.data() + kSeedSize);
  private_key->insert(private_key->end(), public_bytes.begin(),
                      public_bytes.end());
  return true;
}

bool SignEd25519(base::span<const uint8_t> message,
                 base::span<const uint8_t> private_key,
                 std::vector<uint8_t>* signature) {
  DCHECK(signature);
  // Must come before the key is used: 32 bytes are read as the seed and the next 32 are compared
  // below.
  if (private_key.size() != kEd25519PrivateKeySize) {
    return false;
  }
  ScopedPkey key = Ed25519FromSeed(private_key.data());
  std::array<uint8_t, kEd25519PublicKeySize> public_bytes;
  // The signature verifies only under the public key computed from the seed. A different second
  // half would mean that the caller publishes a key its signatures do not match, so the pair is
  // refused.
  if (!key || !PublicKeyOf(key.get(), public_bytes.data()) ||
      CRYPTO_memcmp(public_bytes.data(), private_key.data() + kSeedSize,
                    kEd25519PublicKeySize) != 0) {
    return false;
  }
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  if (!ctx) {
    return false;
  }
  std::array<uint8_t, kEd25519SignatureSize> bytes;
  size_t size = bytes.size();
  // The digest argument is null because Ed25519 does its own hashing, and the message goes through
  // the one-shot call because OpenSSL has no update and final steps for plain Ed25519.
  bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key.get()) ==
                1 &&
            EVP_DigestSign(ctx, bytes.data(), &size, message.data(),
                           message.size()) == 1 &&
            size == kEd25519SignatureSize;
  EVP_MD_CTX_free(ctx);
  if (ok) {
    signature->assign(bytes.begin(), bytes.end());
  }
  return ok;
}

}  // namespace pelva_sync::crypto
