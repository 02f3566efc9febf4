// A 128-bit random token that is never all zero, for identities that must not
// be guessed (such as first-party storage keys).
//
//   base::UnguessableToken token = base::UnguessableToken::Create();
//   std::string text = token.ToString();  // 32 upper-case hex digits.
//
// A default-constructed token is the empty token and never equals a created
// one. Equality runs in constant time. Threading: a plain value.

#ifndef BASE_UNGUESSABLE_TOKEN_H_
#define BASE_UNGUESSABLE_TOKEN_H_

#include <stddef.h>
#include <stdint.h>

#include <compare>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace base {

class UnguessableToken {
 public:
  // 16 bytes from the secure random source; drawn again if all zero.
  static UnguessableToken Create();

  // The token of a serialized pair; nullopt for the empty pair (0, 0), which
  // no created token has.
  static std::optional<UnguessableToken> Deserialize(uint64_t high,
                                                     uint64_t low);

  constexpr UnguessableToken() = default;

  uint64_t GetHighForSerialization() const { return high_; }
  uint64_t GetLowForSerialization() const { return low_; }

  std::string ToString() const;

  bool is_empty() const { return high_ == 0 && low_ == 0; }
  bool IsEmpty() const { return is_empty(); }
  explicit operator bool() const { return !is_empty(); }

  friend bool operator==(const UnguessableToken& a, const UnguessableToken& b) {
    return ((a.high_ ^ b.high_) | (a.low_ ^ b.low_)) == 0;
  }
  friend std::strong_ordering operator<=>(const UnguessableToken& a,
                                          const UnguessableToken& b) {
    if (auto c = a.high_ <=> b.high_; c != 0) {
      return c;
    }
    return a.low_ <=> b.low_;
  }

 private:
  constexpr UnguessableToken(uint64_t high, uint64_t low)
      : high_(high), low_(low) {}

  uint64_t high_ = 0;
  uint64_t low_ = 0;
};

std::ostream& operator<<(std::ostream& out, const UnguessableToken& token);

struct UnguessableTokenHash {
  size_t operator()(const UnguessableToken& token) const {
    uint64_t h = token.GetHighForSerialization();
    uint64_t l = token.GetLowForSerialization();
    // Both halves are uniformly random already; mixing keeps them apart.
    return static_cast<size_t>(h ^ (l * 0x9E3779B97F4A7C15ull));
  }
};

}  // namespace base

template <>
struct std::hash<base::UnguessableToken> : base::UnguessableTokenHash {};

#endif  // BASE_UNGUESSABLE_TOKEN_H_
