/*
 * Creates, restores and prints tokens held as two 64-bit halves, with both Create() and
 * Deserialize() refusing the all-zero pair so that it can only mean the empty token.
 */
#include "base/unguessable_token.h"

#include <ostream>

#include "base/rand_util.h"
#include "base/strings/stringprintf.h"

namespace base {

// static
UnguessableToken UnguessableToken::Create() {
  UnguessableToken token;
  // Draws again only when both halves are zero; a single zero half is a valid token.
  do {
    token.high_ = RandUint64();
    token.low_ = RandUint64();
  } while (token.is_empty());
  return token;
}

// static
std::optional<UnguessableToken> UnguessableToken::Deserialize(uint64_t high,
                                                              uint64_t low) {
  if (high == 0 && low == 0) {
    return std::nullopt;
  }
  return UnguessableToken(high, low);
}

std::string UnguessableToken::ToString() const {
  // Zero-padding each half to 16 digits fixes the length and the split: halves 1 and 2 print as
  // fifteen zeros, 1, fifteen zeros, 2.
  return StringPrintf("%016llX%016llX", static_cast<unsigned long long>(high_),
                      static_cast<unsigned long long>(low_));
}

std::ostream& operator<<(std::ostream& out, const UnguessableToken& token) {
  return out << "(" << token.ToString() << ")";
}

}  // namespace base
