// Escaping text for JSON string literals.
//
//   std::string quoted = base::GetQuotedJSONString(name);  // "\"...\""
//
// Escapes '"', '\', control characters (\b \f \n \r \t, else \u00XX), '<'
// as \u003C, and U+2028/U+2029; other characters pass through as UTF-8.
// Invalid UTF-8 becomes U+FFFD and makes the bool forms return false.
// Threading: pure functions.

#ifndef BASE_JSON_STRING_ESCAPE_H_
#define BASE_JSON_STRING_ESCAPE_H_

#include <string>
#include <string_view>

namespace base {

bool EscapeJSONString(std::string_view str,
                      bool put_in_quotes,
                      std::string* dest);
bool EscapeJSONString(std::u16string_view str,
                      bool put_in_quotes,
                      std::string* dest);
std::string GetQuotedJSONString(std::string_view str);
std::string GetQuotedJSONString(std::u16string_view str);

}  // namespace base

#endif  // BASE_JSON_STRING_ESCAPE_H_
