#include "components/pelva_search/browser/pelva_search_default_host.h"

#include <utility>

namespace pelva_search {

PelvaSearchDefaultHost::PelvaSearchDefaultHost(
    const std::string& host,
    TemplateURLService* template_url_service,
    PrefService* prefs)
    : host_(host), template_url_service_(template_url_service), prefs_(prefs) {}

PelvaSearchDefaultHost::~PelvaSearchDefaultHost() = default;

void PelvaSearchDefaultHost::GetCanSetDefaultSearchProvider(
    GetCanSetDefaultSearchProviderCallback callback) {
  can_set_default_ = false;
  std::move(callback).Run(can_set_default_);
}

void PelvaSearchDefaultHost::SetIsDefaultSearchProvider() {
  if (!can_set_default_) {
    return;
  }
  can_set_default_ = false;
}

void PelvaSearchDefaultNullHost::GetCanSetDefaultSearchProvider(
    GetCanSetDefaultSearchProviderCallback callback) {
  std::move(callback).Run(false);
}

}  // namespace pelva_search
