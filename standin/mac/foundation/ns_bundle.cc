#include "mac/foundation/ns_bundle.h"

#include <mutex>

#include "base/no_destructor.h"

namespace {

struct MainBundle {
  std::mutex lock;
  std::optional<std::string> url;
  std::optional<std::string> bundle_identifier;
};

MainBundle& Get() {
  static base::NoDestructor<MainBundle> bundle;
  return *bundle;
}

}  // namespace

std::optional<std::string> NSBundle::mainBundleURL() {
  MainBundle& bundle = Get();
  std::lock_guard guard(bundle.lock);
  return bundle.url;
}

std::optional<std::string> NSBundle::bundleIdentifierOfBundleWithURL(
    const std::string& url) {
  MainBundle& bundle = Get();
  std::lock_guard guard(bundle.lock);
  return bundle.url == url ? bundle.bundle_identifier : std::nullopt;
}

namespace mac {

void SetMainBundleForTesting(std::optional<std::string> url,
                             std::optional<std::string> bundle_identifier) {
  MainBundle& bundle = Get();
  std::lock_guard guard(bundle.lock);
  bundle.url = std::move(url);
  bundle.bundle_identifier = std::move(bundle_identifier);
}

}  // namespace mac
