// ASCII case helpers of the CSS facility: CSS keywords and built-in names
// match ASCII case-insensitively.
//
//   if (EqualsIgnoringAsciiCase(name, "nth-child")) ...
//
// Stateless inline functions, safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_ASCII_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_ASCII_H_

#include <string>
#include <string_view>

namespace adblock::css {

inline char ToAsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

inline std::string ToAsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = ToAsciiLower(c);
  }
  return out;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToAsciiLower(a[i]) != ToAsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_ASCII_H_
