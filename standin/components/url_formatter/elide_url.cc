/*
 * Builds the text shown for an origin: an opaque origin ends at once in an empty string, otherwise
 * scheme, host and port are appended in that order. The embedder's step, held in one process-wide
 * pointer, runs first, and its result decides both whether the scheme is left out and which port
 * counts as the default. A URL takes the same path once its origin has been made.
 */
#include "components/url_formatter/elide_url.h"

#include "base/strings/utf_string_conversions.h"
#include "components/url_formatter/url_formatter.h"
#include "url/gurl.h"
#include "url/origin.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace url_formatter {
namespace {

// A plain pointer read without a lock, which is why it may change only while no other thread
// formats.
SecurityDisplaySchemeStep g_scheme_step = nullptr;

bool IsSchemeOmitted(std::string_view scheme, SchemeDisplay scheme_display) {
  switch (scheme_display) {
    case SchemeDisplay::SHOW:
      return false;
    case SchemeDisplay::OMIT_HTTP_AND_HTTPS:
      return scheme == url::kHttpScheme || scheme == url::kHttpsScheme;
    case SchemeDisplay::OMIT_CRYPTOGRAPHIC:
      return scheme == url::kHttpsScheme || scheme == url::kWssScheme;
  }
  return false;
}

}  // namespace

std::u16string FormatOriginForSecurityDisplay(const url::Origin& origin,
                                              SchemeDisplay scheme_display) {
  if (origin.opaque()) {
    return std::u16string();
  }
  std::string_view scheme = origin.scheme();
  if (g_scheme_step) {
    scheme = g_scheme_step(scheme);
  }
  std::u16string result;
  if (!IsSchemeOmitted(scheme, scheme_display)) {
    result = base::ASCIIToUTF16(scheme);
    result += base::ASCIIToUTF16(url::kStandardSchemeSeparator);
  }
  result += IDNToUnicode(origin.host());
  // Port 0: the origin has none (internal pages, files).
  const int port = origin.port();
  // With https as the shown scheme, port 8443 adds ":8443" while port 443 adds nothing.
  if (port != 0 && port != url::DefaultPortForScheme(scheme)) {
    result += u':';
    result += base::ASCIIToUTF16(std::to_string(port));
  }
  return result;
}

void SetEmbedderSecurityDisplaySchemeStep(SecurityDisplaySchemeStep step) {
  g_scheme_step = step;
}

std::u16string FormatUrlForSecurityDisplay(const GURL& url,
                                           SchemeDisplay scheme_display) {
  return FormatOriginForSecurityDisplay(url::Origin::Create(url),
                                        scheme_display);
}

}  // namespace url_formatter
