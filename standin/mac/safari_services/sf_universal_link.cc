/*
 * Looks up which application claims a web page, using a mutex-guarded map from host to application
 * URL that tests fill. A link resolves its host once, in the constructor, and keeps a copy of the
 * answer, so later changes to the map do not affect existing links.
 */
#include "mac/safari_services/sf_universal_link.h"

#include <map>
#include <mutex>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

struct Links {
  std::mutex lock;
  std::map<std::string, std::string> by_host;
};

Links& Get() {
  static base::NoDestructor<Links> links;
  return *links;
}

// The host of "scheme://host[:port]/...".
std::string HostOf(const std::string& url) {
  size_t start = url.find("://");
  if (start == std::string::npos) {
    return std::string();
  }
  start += 3;
  size_t end = url.find_first_of(":/?#", start);
  return url.substr(start, end == std::string::npos ? end : end - start);
}

}  // namespace

SFUniversalLink::SFUniversalLink(const std::string& webpage_url) {
  mac::TouchNewerSymbol({"SFUniversalLink", 10, 15});
  mac::RecordCall("initWithWebpageURL:(" + webpage_url + ")");
  Links& links = Get();
  std::lock_guard guard(links.lock);
  auto it = links.by_host.find(HostOf(webpage_url));
  if (it != links.by_host.end()) {
    application_url_ = it->second;
  }
}

namespace mac {

void SetUniversalLinkApplicationForTesting(
    const std::string& host,
    std::optional<std::string> application_url) {
  Links& links = Get();
  std::lock_guard guard(links.lock);
  if (application_url) {
    links.by_host[host] = std::move(*application_url);
  } else {
    links.by_host.erase(host);
  }
}

}  // namespace mac
