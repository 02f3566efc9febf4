// Tokens: how network rules are filed and found. A token is TokenHash of a run
// of letters and digits; a rule is filed under one token key (the low 32 bits
// of a token) or under its domains, and a request is tested only against the
// rules filed under keys that the request itself produces.
//
//   TokenBuffer tokens;
//   Tokenize(url_lower, /*drop_leading=*/false, /*drop_trailing=*/false,
//            &tokens);
//
// TokenHash is the one hash of the engine: tokens, domain and host hashes and
// rule ids all use it, so it is fixed and unseeded and must never change
// within one engine. How the builder picks a rule's key is in
// builder/rule_tokens.h. Everything here is pure and thread-compatible; a
// TokenBuffer is used by one thread at a time.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_TOKENS_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_TOKENS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace adblock {

// A fixed, unseeded 64-bit hash of bytes (never std::hash, whose values may
// differ between builds). O(n); allocates nothing.
uint64_t TokenHash(std::string_view bytes);

// Up to 256 tokens with a count; never grows. Cheap to clear and reuse.
class TokenBuffer {
 public:
  static constexpr uint32_t kCapacity = 256;

  TokenBuffer() = default;
  TokenBuffer(const TokenBuffer&) = delete;
  TokenBuffer& operator=(const TokenBuffer&) = delete;

  uint32_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ >= kCapacity; }
  uint64_t operator[](uint32_t i) const { return tokens_[i]; }
  const uint64_t* begin() const { return tokens_; }
  const uint64_t* end() const { return tokens_ + count_; }
  void clear() { count_ = 0; }
  // Appends when there is room; returns false (and appends nothing) when the
  // buffer is full.
  bool push_back(uint64_t token) {
    if (count_ >= kCapacity)
      return false;
    tokens_[count_++] = token;
    return true;
  }

 private:
  uint64_t tokens_[kCapacity];
  uint32_t count_ = 0;
};

// The tokenizer shared by rules and requests. Appends the tokens of `text` to
// `buffer`, in text order. With `drop_leading` a token that starts at byte 0
// is left out; with `drop_trailing` a token that runs to the last byte is left
// out. Stops once the buffer holds 255 tokens, so it never exceeds its
// capacity. O(n); allocates nothing.
void Tokenize(std::string_view text,
              bool drop_leading,
              bool drop_trailing,
              TokenBuffer* buffer);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_TOKENS_H_
