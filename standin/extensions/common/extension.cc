/*
 * Builds the fixed fields of an extension, deriving its base URL from its id.
 */
#include "extensions/common/extension.h"

#include <utility>

#include "url/url_constants.h"

namespace extensions {

// `id` is moved from first, so url_ reads id_, which must stay declared before url_.
Extension::Extension(std::string id,
                     bool is_hosted_app,
                     URLPatternSet web_extent)
    : id_(std::move(id)),
      url_(std::string(url::kExtensionScheme) + "://" + id_ + "/"),
      is_hosted_app_(is_hosted_app),
      web_extent_(std::move(web_extent)) {}

Extension::~Extension() = default;

}  // namespace extensions
