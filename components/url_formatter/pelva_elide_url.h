// Internal pages in security displays carry the product's scheme: a prompt
// names "tessal://settings", never "chrome://settings". The origin formatter
// asks this step which scheme to show.
//
//   url_formatter::SetEmbedderSecurityDisplaySchemeStep(
//       &pelva::SecurityDisplayScheme);
//
// Threading: any thread; stateless.

#ifndef COMPONENTS_URL_FORMATTER_PELVA_ELIDE_URL_H_
#define COMPONENTS_URL_FORMATTER_PELVA_ELIDE_URL_H_

#include <string_view>

namespace pelva {

// "tessal" for exactly "chrome"; any other scheme as it is. The result views
// a constant or `scheme`.
std::string_view SecurityDisplayScheme(std::string_view scheme);

}  // namespace pelva

#endif  // COMPONENTS_URL_FORMATTER_PELVA_ELIDE_URL_H_
