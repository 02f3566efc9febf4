// An installed extension as the browser keys it: its id, its base URL
// "chrome-extension://<id>/", and for a hosted app the web extent it covers.
//
//   auto app = base::MakeRefCounted<extensions::Extension>(
//       id, /*is_hosted_app=*/true, std::move(extent));
//
// Immutable once made; any thread.

#ifndef STANDIN_EXTENSIONS_COMMON_EXTENSION_H_
#define STANDIN_EXTENSIONS_COMMON_EXTENSION_H_

#include <string>

#include "base/memory/ref_counted.h"
#include "extensions/common/url_pattern_set.h"
#include "url/gurl.h"

namespace extensions {

class Extension : public base::RefCountedThreadSafe<Extension> {
 public:
  Extension(std::string id, bool is_hosted_app, URLPatternSet web_extent);
  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;

  const std::string& id() const { return id_; }
  const GURL& url() const { return url_; }
  bool is_hosted_app() const { return is_hosted_app_; }
  const URLPatternSet& web_extent() const { return web_extent_; }

 private:
  friend class base::RefCountedThreadSafe<Extension>;
  ~Extension();

  const std::string id_;
  const GURL url_;
  const bool is_hosted_app_;
  const URLPatternSet web_extent_;
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_COMMON_EXTENSION_H_
