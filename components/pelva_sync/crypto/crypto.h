// The sync chain's cryptography: the seed as code words and back, and the
// signing keys every device of a chain derives from the seed.
//
//   std::string words = PassphraseFromBytes32(seed);
//   std::vector<uint8_t> bytes;
//   if (MnemonicToBytes32(words, &bytes)) {
//     DeriveSigningKeysFromSeed(bytes, salt, info, &public_key, &private_key);
//   }
//
// Seeds, words and private keys are secrets: nothing here logs them, and
// every working copy is wiped before its memory is freed; callers wipe what
// they keep.
// Threading: pure functions.

#ifndef COMPONENTS_PELVA_SYNC_CRYPTO_CRYPTO_H_
#define COMPONENTS_PELVA_SYNC_CRYPTO_CRYPTO_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/containers/span.h"

namespace pelva_sync::crypto {

inline constexpr size_t kSeedSize = 32;
inline constexpr size_t kEd25519PublicKeySize = 32;
// The private seed followed by the public key.
inline constexpr size_t kEd25519PrivateKeySize = 64;
inline constexpr size_t kEd25519SignatureSize = 64;

// The 24 English BIP-39 words of the seed, joined by single blanks.
// REQUIRES: bytes.size() == kSeedSize (checked).
std::string PassphraseFromBytes32(base::span<const uint8_t> bytes);

// Sets `bytes` to 32 bytes, zero-filled, then writes the entropy of a valid
// English mnemonic (known words, valid checksum; fewer than 24 words leave
// the tail zero) into it. False, with a log line, when `words` is none.
[[nodiscard]] bool MnemonicToBytes32(std::string_view words,
                                     std::vector<uint8_t>* bytes);

// HKDF-SHA512 of `seed` under `salt` and `info` gives 32 bytes that are the
// Ed25519 private seed of the key pair: `public_key` becomes 32 bytes,
// `private_key` 64 (seed and public key). False, outputs untouched, when
// OpenSSL fails.
[[nodiscard]] bool DeriveSigningKeysFromSeed(base::span<const uint8_t> seed,
                                             base::span<const uint8_t> salt,
                                             base::span<const uint8_t> info,
                                             std::vector<uint8_t>* public_key,
                                             std::vector<uint8_t>* private_key);

// The plain Ed25519 signature (no context) of `message`, 64 bytes. False
// when `private_key` is not 64 bytes whose second half is the public key of
// the first.
[[nodiscard]] bool SignEd25519(base::span<const uint8_t> message,
                               base::span<const uint8_t> private_key,
                               std::vector<uint8_t>* signature);

}  // namespace pelva_sync::crypto

#endif  // COMPONENTS_PELVA_SYNC_CRYPTO_CRYPTO_H_
