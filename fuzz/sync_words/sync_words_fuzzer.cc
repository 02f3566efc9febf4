// Any text through TimeLimitedWords::Parse (both date policies) and
// MnemonicToBytes32; whatever parses must convert back to the same words.

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "base/logging.h"
#include "components/pelva_sync/crypto/crypto.h"
#include "components/pelva_sync/time_limited_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using pelva_sync::TimeLimitedWords;
  // The date policy may decide whether a text parses, but under either one the words returned must
  // be a valid mnemonic.
  for (auto check : {TimeLimitedWords::DateCheck::kSkip,
                     TimeLimitedWords::DateCheck::kEnforce}) {
    auto pure = TimeLimitedWords::Parse(text, check);
    if (pure.has_value()) {
      std::vector<uint8_t> seed;
      CHECK(pelva_sync::crypto::MnemonicToBytes32(*pure, &seed));
      // Compares exact text, so Parse has to return the words in the same form that
      // PassphraseFromBytes32 writes.
      CHECK_EQ(pelva_sync::crypto::PassphraseFromBytes32(seed), *pure);
    }
  }
  std::vector<uint8_t> bytes;
  if (pelva_sync::crypto::MnemonicToBytes32(text, &bytes)) {
    CHECK_EQ(bytes.size(), pelva_sync::crypto::kSeedSize);
  } else {
    // The vector starts empty, so on failure the converter itself must size it and fill it with
    // zeros, leaving no partly decoded seed behind.
    CHECK(bytes == std::vector<uint8_t>(pelva_sync::crypto::kSeedSize, 0));
  }
  return 0;
}
