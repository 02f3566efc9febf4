#include "components/url_formatter/pelva_elide_url.h"

#include "url/url_constants.h"

namespace pelva {

std::string_view SecurityDisplayScheme(std::string_view scheme) {
  // Canonical schemes are lower case, so the comparison is exact.
  return scheme == url::kChromeUIScheme ? url::kTessalUIScheme : scheme;
}

}  // namespace pelva
