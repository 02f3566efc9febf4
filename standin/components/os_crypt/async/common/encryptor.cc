/*
 * Builds and opens tagged values through the EVP cipher interface. EncryptString writes the chosen
 * tag and lets GcmEncrypt or CbcCrypt append to the same string; DecryptString finds the key by
 * the tag, strips the tag and passes the rest to the cipher of that key's algorithm. The helpers
 * may leave partial output when they fail, and the two public methods clear it.
 */
#include "components/os_crypt/async/common/encryptor.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <utility>

#include "base/check.h"
#include "base/check_op.h"

namespace os_crypt_async {

namespace {

// These sizes fix the layout of stored values; changing one makes existing values unreadable.
constexpr size_t kGcmNonceSize = 12;
constexpr size_t kGcmTagSize = 16;
constexpr size_t kCbcBlockSize = 16;
// The fixed IV of the CBC values: sixteen blanks.
constexpr uint8_t kCbcIv[kCbcBlockSize] = {' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' '};

// Frees the context on every return path. The allocation can fail, so the helpers test `ctx` ahead
// of the first EVP call.
struct CipherCtx {
  CipherCtx() : ctx(EVP_CIPHER_CTX_new()) {}
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
  EVP_CIPHER_CTX* ctx;
};

// OPENSSL_cleanse is not optimised away, as a plain memset just before clear() could be.
void Wipe(std::string* text) {
  OPENSSL_cleanse(text->data(), text->size());
  text->clear();
}

// Appends to `out` and keeps what is there: "secret" after the tag "ts1" gives 3 + 12 + 6 + 16 =
// 37 bytes.
bool GcmEncrypt(const std::vector<uint8_t>& key,
                std::string_view plaintext,
                std::string* out) {
  uint8_t nonce[kGcmNonceSize];
  // A GCM nonce must not repeat under one key, so without random bytes nothing is encrypted.
  if (RAND_bytes(nonce, sizeof(nonce)) != 1) {
    return false;
  }
  CipherCtx c;
  size_t start = out->size();
  out->append(reinterpret_cast<const char*>(nonce), sizeof(nonce));
  out->resize(start + kGcmNonceSize + plaintext.size() + kGcmTagSize);
  auto* body = reinterpret_cast<uint8_t*>(out->data() + start + kGcmNonceSize);
  int len = 0;
  int final_len = 0;
  // The order matters: the tag can be fetched only after EncryptFinal. GCM output is as long as
  // its input, so the tag belongs at body + plaintext.size().
  bool ok =
      c.ctx &&
      EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(),
                         nonce) == 1 &&
      EVP_EncryptUpdate(c.ctx, body, &len,
                        reinterpret_cast<const uint8_t*>(plaintext.data()),
                        static_cast<int>(plaintext.size())) == 1 &&
      EVP_EncryptFinal_ex(c.ctx, body + len, &final_len) == 1 &&
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kGcmTagSize,
                          body + plaintext.size()) == 1;
  return ok;
}

// The tag is verified only in DecryptFinal, when the decrypted bytes are already in `plaintext`.
// After a false result they are unverified and the caller has to discard them.
bool GcmDecrypt(const std::vector<uint8_t>& key,
                std::string_view value,
                std::string* plaintext) {
  // An empty plaintext takes 12 + 16 = 28 bytes, the least a value can have. The test also keeps
  // the subtraction below from wrapping around.
  if (value.size() < kGcmNonceSize + kGcmTagSize) {
    return false;
  }
  const auto* nonce = reinterpret_cast<const uint8_t*>(value.data());
  std::string_view body = value.substr(kGcmNonceSize,
                                       value.size() - kGcmNonceSize - kGcmTagSize);
  uint8_t tag[kGcmTagSize];
  std::copy(value.end() - kGcmTagSize, value.end(), tag);
  CipherCtx c;
  plaintext->resize(body.size());
  int len = 0;
  int final_len = 0;
  return c.ctx &&
         EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(),
                            nonce) == 1 &&
         EVP_DecryptUpdate(c.ctx, reinterpret_cast<uint8_t*>(plaintext->data()),
                           &len, reinterpret_cast<const uint8_t*>(body.data()),
                           static_cast<int>(body.size())) == 1 &&
         EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag) ==
             1 &&
         EVP_DecryptFinal_ex(
             c.ctx, reinterpret_cast<uint8_t*>(plaintext->data()) + len,
             &final_len) == 1;
}

// Serves both directions and appends to `out`. PKCS#7 padding adds 1 to 16 bytes, so 6 bytes
// become 16 and 16 become 32; when decrypting, CipherFinal strips the padding and fails if it is
// malformed.
bool CbcCrypt(bool encrypt,
              const std::vector<uint8_t>& key,
              std::string_view input,
              std::string* out) {
  CipherCtx c;
  size_t start = out->size();
  // The extra block holds the largest padding; the true length is known only after CipherFinal.
  out->resize(start + input.size() + kCbcBlockSize);
  auto* dest = reinterpret_cast<uint8_t*>(out->data() + start);
  int len = 0;
  int final_len = 0;
  bool ok = c.ctx &&
            EVP_CipherInit_ex(c.ctx, EVP_aes_128_cbc(), nullptr, key.data(),
                              kCbcIv, encrypt ? 1 : 0) == 1 &&
            EVP_CipherUpdate(c.ctx, dest, &len,
                             reinterpret_cast<const uint8_t*>(input.data()),
                             static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(c.ctx, dest + len, &final_len) == 1;
  // On failure the full size is kept, so that Wipe in DecryptString reaches all bytes that may
  // have been written.
  out->resize(ok ? start + len + final_len : out->size());
  return ok;
}

}  // namespace

Encryptor::Key::Key(base::span<const uint8_t> key, Algorithm algorithm)
    : key_(key.begin(), key.end()), algorithm_(algorithm) {
  // The EVP calls read 32 or 16 bytes from the key without being given a length, so a shorter one
  // would be read past its end.
  CHECK_EQ(key_.size(), algorithm == Algorithm::kAES256GCM
                            ? kAES256GCMKeySize
                            : kAES128CBCKeySize);
}

Encryptor::Key::Key(Key&& other) noexcept = default;
Encryptor::Key& Encryptor::Key::operator=(Key&& other) noexcept {
  // The old key is wiped first, because the vector's move would release its buffer with the bytes
  // still in it.
  OPENSSL_cleanse(key_.data(), key_.size());
  key_ = std::move(other.key_);
  algorithm_ = other.algorithm_;
  return *this;
}

Encryptor::Key::~Key() {
  OPENSSL_cleanse(key_.data(), key_.size());
}

Encryptor::Key Encryptor::Key::Clone() const {
  return Key(key_, algorithm_);
}

Encryptor::Encryptor() = default;

Encryptor::Encryptor(KeyRing keys,
                     std::string provider_for_encryption,
                     std::set<std::string, std::less<>> unavailable_tags)
    : keys_(std::move(keys)),
      provider_for_encryption_(std::move(provider_for_encryption)),
      unavailable_tags_(std::move(unavailable_tags)) {
  CHECK(provider_for_encryption_.empty() ||
        keys_.contains(provider_for_encryption_));
}

Encryptor::Encryptor(Encryptor&&) noexcept = default;
Encryptor& Encryptor::operator=(Encryptor&&) noexcept = default;
Encryptor::~Encryptor() = default;

Encryptor Encryptor::Clone() const {
  KeyRing keys;
  for (const auto& [tag, key] : keys_) {
    keys.emplace(tag, key.Clone());
  }
  return Encryptor(std::move(keys), provider_for_encryption_,
                   unavailable_tags_);
}

bool Encryptor::IsEncryptionAvailable() const {
  return !provider_for_encryption_.empty() &&
         keys_.contains(provider_for_encryption_);
}

bool Encryptor::EncryptString(std::string_view plaintext,
                              std::string* ciphertext) const {
  ciphertext->clear();
  if (!IsEncryptionAvailable()) {
    return false;
  }
  // IsEncryptionAvailable has confirmed that the tag is in the ring, so find() cannot return end()
  // here.
  const Key& key = keys_.find(provider_for_encryption_)->second;
  ciphertext->append(provider_for_encryption_);
  bool ok = key.algorithm_ == Algorithm::kAES256GCM
                ? GcmEncrypt(key.key_, plaintext, ciphertext)
                : CbcCrypt(/*encrypt=*/true, key.key_, plaintext, ciphertext);
  if (!ok) {
    ciphertext->clear();
  }
  return ok;
}

bool Encryptor::DecryptString(std::string_view ciphertext,
                              std::string* plaintext,
                              DecryptFlags* flags) const {
  plaintext->clear();
  if (flags) {
    *flags = DecryptFlags();
  }
  // The first matching tag decides and no other key is tried. No tag may therefore be a prefix of
  // another: with "v1" in the ring, a "v10" value would go to the "v1" key.
  for (const auto& [tag, key] : keys_) {
    if (!ciphertext.starts_with(tag)) {
      continue;
    }
    std::string_view body = ciphertext.substr(tag.size());
    bool ok = key.algorithm_ == Algorithm::kAES256GCM
                  ? GcmDecrypt(key.key_, body, plaintext)
                  : CbcCrypt(/*encrypt=*/false, key.key_, body, plaintext);
    if (!ok) {
      Wipe(plaintext);
    }
    return ok;
  }
  // Reached only when no held key's tag matches, so a tag that has a key is not reported as
  // unavailable.
  for (const std::string& tag : unavailable_tags_) {
    if (ciphertext.starts_with(tag) && flags) {
      flags->temporarily_unavailable = true;
    }
  }
  return false;
}

}  // namespace os_crypt_async
