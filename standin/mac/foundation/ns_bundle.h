// Foundation's bundles, as far as the system asks: the running
// application's bundle URL, and the identifier of the bundle at a URL. Tests
// set both.
//
//   std::optional<std::string> url = NSBundle::mainBundleURL();
//
// Threading: set in a test's set-up; read from any thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_
#define STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_

#include <optional>
#include <string>

class NSBundle {
 public:
  // [[NSBundle mainBundle] bundleURL]; nullopt when the process runs outside
  // an application bundle.
  static std::optional<std::string> mainBundleURL();
  // [[NSBundle bundleWithURL:url] bundleIdentifier].
  static std::optional<std::string> bundleIdentifierOfBundleWithURL(
      const std::string& url);
};

namespace mac {
// Nullopt: no main bundle (the default).
void SetMainBundleForTesting(std::optional<std::string> url,
                             std::optional<std::string> bundle_identifier);
}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_
