/*
 * Finds the first rule that leads a URL somewhere else. A set lookup on the registrable domain
 * comes first, so the rules are tried only for domains they name.
 */
#include "components/debounce/core/browser/debounce_service.h"

#include <string>
#include <string_view>

#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/debounce/core/browser/debounce_rule.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace debounce {

DebounceService::DebounceService(DebounceComponentInstaller* component_installer,
                                 PrefService* prefs)
    : component_installer_(component_installer), prefs_(prefs) {}

DebounceService::~DebounceService() = default;

bool DebounceService::Debounce(const GURL& original, GURL* final_url) const {
  if (!component_installer_) {
    return false;
  }
  // A fully qualified host such as "example.com." would otherwise give a key with the dot, which
  // the cache does not hold.
  std::string_view host = original.host_piece();
  if (!host.empty() && host.back() == '.') {
    host.remove_suffix(1);
  }
  const std::string key = net::registry_controlled_domains::GetDomainAndRegistry(
      host, net::registry_controlled_domains::EXCLUDE_PRIVATE_REGISTRIES);
  if (!component_installer_->host_cache().contains(key)) {
    return false;
  }
  for (const auto& rule : component_installer_->rules()) {
    // A rule that yields the same URL does not end the search.
    if (rule->Apply(original, final_url, prefs_) &&
        final_url->spec() != original.spec()) {
      return true;
    }
  }
  // final_url may have been overwritten by now, with a destination equal to the original.
  return false;
}

}  // namespace debounce
