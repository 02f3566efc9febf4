// Where each part of a canonical URL lies inside its canonical text. GURL keeps
// one beside that text so accessors are a substring, not a parse.
//
//   url::Component host = gurl.parsed_for_possibly_invalid_spec().host;
//   std::string_view h = host.as_string_view_on(gurl.spec().data());
//
// A plain value; copyable.

#ifndef URL_PARSED_H_
#define URL_PARSED_H_

#include <string_view>

namespace url {

// A URL with no port, or a port that is the scheme's default.
inline constexpr int PORT_UNSPECIFIED = -1;
// A port text that is not a number in 0..65535.
inline constexpr int PORT_INVALID = -2;

// A byte range [begin, begin + len). len == -1 means the part is absent, which
// is not the same as present and empty ("http://a/?" has an empty query).
struct Component {
  constexpr Component() = default;
  constexpr Component(int b, int l) : begin(b), len(l) {}

  constexpr int end() const { return begin + len; }
  constexpr bool is_valid() const { return len >= 0; }
  constexpr bool is_nonempty() const { return len > 0; }
  constexpr void reset() {
    begin = 0;
    len = -1;
  }
  // REQUIRES: `spec` outlives the view and covers this range.
  std::string_view as_string_view_on(const char* spec) const {
    return is_valid() ? std::string_view(spec + begin, len)
                      : std::string_view();
  }
  friend constexpr bool operator==(const Component&,
                                   const Component&) = default;

  int begin = 0;
  int len = -1;
};

struct Parsed {
  Component scheme;
  Component username;
  Component password;
  Component host;
  Component port;
  Component path;
  Component query;
  Component ref;
};

}  // namespace url

#endif  // URL_PARSED_H_
