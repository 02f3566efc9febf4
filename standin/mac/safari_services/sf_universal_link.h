// SafariServices' universal links (macOS 10.15, a weakly loaded framework):
// the native application that claims a web page's URL, as tests set it.
//
//   SFUniversalLink link("https://a.test/x");
//   std::optional<std::string> app = link.applicationURL();
//
// Threading: any thread.

#ifndef STANDIN_MAC_SAFARI_SERVICES_SF_UNIVERSAL_LINK_H_
#define STANDIN_MAC_SAFARI_SERVICES_SF_UNIVERSAL_LINK_H_

#include <optional>
#include <string>

class SFUniversalLink {
 public:
  // initWithWebpageURL: touches the newer-symbol check.
  explicit SFUniversalLink(const std::string& webpage_url);
  const std::optional<std::string>& applicationURL() const {
    return application_url_;
  }

 private:
  std::optional<std::string> application_url_;
};

namespace mac {
// The application claiming every link of `host`; nullopt removes it.
void SetUniversalLinkApplicationForTesting(
    const std::string& host,
    std::optional<std::string> application_url);
}  // namespace mac

#endif  // STANDIN_MAC_SAFARI_SERVICES_SF_UNIVERSAL_LINK_H_
