// PageUrl: the host and registrable domain of a page URL, for the per-page
// cosmetic answer. A reduced URL parser: it reads the scheme, the separator
// after it, the user information and the host of URLs with an authority,
// converts a non-ASCII host to ASCII and asks the installed domain resolver
// for the registrable domain. Ports, paths, queries and IP addresses are not
// parsed; an ASCII host is kept exactly as written.
//
//   std::optional<PageUrl> page = ParsePageUrl("HTTPS:\\\\www.Example.com/a");
//   page->url;   // "https://www.Example.com/a"
//   page->host();  // "www.Example.com"
//
// Plain value owning its text; copyable. ParsePageUrl is a pure function of
// its input and the process-wide domain services; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_PAGE_URL_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_PAGE_URL_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "components/adblock_engine/adblock_engine.h"

namespace adblock::cosmetic {

struct PageUrl {
  std::string_view scheme() const {
    return std::string_view(url).substr(0, scheme_end);
  }
  // Never empty.
  std::string_view host() const {
    return std::string_view(url).substr(host_start, host_end - host_start);
  }
  // The bytes of `domain` inside the host. The resolver's range is only
  // promised to lie inside the host, not to be a suffix of it (a host with a
  // trailing dot may give a range short of the end), so nothing here assumes
  // that; a range that is not even inside the host gives the empty text.
  std::string_view registrable_domain() const;

  // The normalised URL: lower-case scheme, ":", "//", user information
  // (percent-encoded), the host in ASCII form, then the rest as given.
  std::string url;
  size_t scheme_end = 0;  // position of the ":" after the scheme
  size_t host_start = 0;
  size_t host_end = 0;
  // The registrable domain as the resolver gives it, counted from the host's
  // first byte.
  HostDomainRange domain{0, 0};
};

// Nothing when `text` is not a URL with a non-empty host: no scheme, a
// character outside letters, digits, "+", "-" and "." before the first ":",
// the "file" scheme, a non-special scheme without "//", an empty host, or a
// non-ASCII host without an ASCII form. One pass over the scheme and the
// authority; the rest is copied. Allocates the one result text.
// REQUIRES: `text` is valid UTF-8 and the domain resolver is installed.
std::optional<PageUrl> ParsePageUrl(std::string_view text);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_PAGE_URL_H_
