// Percent-escaping and unescaping of URL parts and query values.
//
//   net::UnescapeURLComponent("a%20b%2Fc", net::UnescapeRule::SPACES);
//       // "a b%2Fc": path separators stay escaped unless asked for
//   net::EscapeQueryParamValue("a b&c", /*use_plus=*/true);  // "a+b%26c"
//
// Stateless; safe on any thread.

#ifndef NET_BASE_ESCAPE_H_
#define NET_BASE_ESCAPE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace net {

// Which escapes UnescapeURLComponent decodes. Anything but NONE decodes
// letters, digits and the characters that cannot change how a URL parses;
// the flags add the characters that can. Control characters, invalid UTF-8
// and characters that disguise text (bidirectional controls) are never
// decoded, so the result cannot spoof what a user reads.
class UnescapeRule {
 public:
  using Type = uint32_t;
  enum : Type {
    NONE = 0,
    NORMAL = 1 << 0,
    SPACES = 1 << 1,
    PATH_SEPARATORS = 1 << 2,  // '/' and '\'
    // '#', '%', '&', '+', ':', '<', '=', '>', '?'
    URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS = 1 << 3,
    // A literal '+' becomes a space (form encoding); "%2B" stays '+'.
    REPLACE_PLUS_WITH_SPACE = 1 << 4,
  };
};

// O(length); allocates the result only.
std::string UnescapeURLComponent(std::string_view escaped_text,
                                 UnescapeRule::Type rules);

// Escapes all but letters, digits and "-_.!~*'()"; a space becomes '+' when
// `use_plus`, else "%20".
std::string EscapeQueryParamValue(std::string_view text, bool use_plus);

}  // namespace net

#endif  // NET_BASE_ESCAPE_H_
