// Origins as the user reads them when a security decision names a site (a
// permission prompt, a dialog's title): "https://münchen.de:8443".
//
//   url_formatter::FormatOriginForSecurityDisplay(
//       origin, url_formatter::SchemeDisplay::OMIT_CRYPTOGRAPHIC);
//
// The embedder may choose the scheme that is shown for an origin's scheme;
// it sets that step once at start-up.
//
// Threading: any thread; the step is set before any thread formats.

#ifndef COMPONENTS_URL_FORMATTER_ELIDE_URL_H_
#define COMPONENTS_URL_FORMATTER_ELIDE_URL_H_

#include <string>
#include <string_view>

class GURL;

namespace url {
class Origin;
}

namespace url_formatter {

enum class SchemeDisplay {
  SHOW,
  // "http" and "https" are left out.
  OMIT_HTTP_AND_HTTPS,
  // "https" and "wss" are left out.
  OMIT_CRYPTOGRAPHIC,
};

// "scheme://host[:port]", the host in Unicode where that is safe, the port
// only when it is not the shown scheme's default; empty for an opaque origin.
std::u16string FormatOriginForSecurityDisplay(const url::Origin& origin,
                                              SchemeDisplay scheme_display);

// `url` as its origin is shown above; empty where the origin is opaque
// (data:, about:blank, an invalid URL), where a caller shows the URL itself.
std::u16string FormatUrlForSecurityDisplay(
    const GURL& url,
    SchemeDisplay scheme_display = SchemeDisplay::SHOW);

// The scheme to show for an origin's (canonical) scheme. The result must
// outlive the call: a constant, or a view of the argument.
using SecurityDisplaySchemeStep = std::string_view (*)(std::string_view);
// nullptr puts back the origin's own scheme.
void SetEmbedderSecurityDisplaySchemeStep(SecurityDisplaySchemeStep step);

}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_ELIDE_URL_H_
