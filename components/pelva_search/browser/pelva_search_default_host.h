// The browser's side of "pelva_search.mojom.PelvaSearchDefault" for one
// connection of a search page. Owned by its self-owned receiver.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_DEFAULT_HOST_H_
#define COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_DEFAULT_HOST_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"

class PrefService;
class TemplateURLService;

namespace pelva_search {

// The host of a regular profile's page. Until the site-engine check and
// the ask counters exist, no page may ask: every question is answered
// false, so nothing is counted and the default never changes.
class PelvaSearchDefaultHost : public mojom::PelvaSearchDefault {
 public:
  // `template_url_service` and `prefs` outlive the host.
  PelvaSearchDefaultHost(const std::string& host,
                         TemplateURLService* template_url_service,
                         PrefService* prefs);
  PelvaSearchDefaultHost(const PelvaSearchDefaultHost&) = delete;
  PelvaSearchDefaultHost& operator=(const PelvaSearchDefaultHost&) = delete;
  ~PelvaSearchDefaultHost() override;

  // mojom::PelvaSearchDefault:
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override;
  // Acts only after a true answer on this connection.
  void SetIsDefaultSearchProvider() override;

  const std::string& host() const { return host_; }

 private:
  // The last answer given; one SetIsDefaultSearchProvider consumes it.
  bool can_set_default_ = false;
  const std::string host_;
  const raw_ptr<TemplateURLService> template_url_service_;
  const raw_ptr<PrefService> prefs_;
};

// The host of any other profile (off the record, guest): the page may never
// make its engine the default.
class PelvaSearchDefaultNullHost : public mojom::PelvaSearchDefault {
 public:
  PelvaSearchDefaultNullHost() = default;
  PelvaSearchDefaultNullHost(const PelvaSearchDefaultNullHost&) = delete;
  PelvaSearchDefaultNullHost& operator=(const PelvaSearchDefaultNullHost&) =
      delete;
  ~PelvaSearchDefaultNullHost() override = default;

  // mojom::PelvaSearchDefault: false; nothing.
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override;
  void SetIsDefaultSearchProvider() override {}
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_DEFAULT_HOST_H_
