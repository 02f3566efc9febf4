// The browser's side of "pelva_search.mojom.PelvaSearchDefault" for one
// connection of a search page: whether the page may offer to make its site's
// engine the default, and making it so after a true answer. The profile
// counts the asks ("pelva.pelva_search.daily_asked", ".total_asked") so a
// site cannot ask too often. Owned by its self-owned receiver.
//
//   auto host = std::make_unique<PelvaSearchDefaultHost>(
//       url.host(), template_url_service, prefs);
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_DEFAULT_HOST_H_
#define COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_DEFAULT_HOST_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/time/time.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"

class PrefService;
class TemplateURL;
class TemplateURLService;

namespace base {
class Clock;
}

namespace pelva_search {

// The working view of the daily ask list, built afresh for each check and
// dropped after it. Entries are newest first; only those of the last 24
// hours are kept.
class DailyAskStorage {
 public:
  // Loads the list. `prefs` and `clock` outlive the storage.
  DailyAskStorage(PrefService* prefs, const base::Clock* clock);
  DailyAskStorage(const DailyAskStorage&) = delete;
  DailyAskStorage& operator=(const DailyAskStorage&) = delete;
  ~DailyAskStorage();

  // The sum of the kept entries' counts.
  uint64_t GetCount() const;
  // Puts (now, `count`) first, drops what is 24 hours old or older, saves.
  void Add(uint64_t count);

 private:
  void Load();
  void Save();

  const raw_ptr<PrefService> prefs_;
  const raw_ptr<const base::Clock> clock_;
  std::vector<std::pair<base::Time, uint64_t>> entries_;
};

// The engine of the site `host`: the default engine if it is one of the
// site's, else the first built-in one whose URL takes search terms, else the
// first that is not an extension's omnibox keyword. Null when the site has
// none.
TemplateURL* FindSiteSearchEngine(TemplateURLService* template_url_service,
                                  std::string_view host);

// The host of a regular profile's page.
class PelvaSearchDefaultHost : public mojom::PelvaSearchDefault {
 public:
  // `template_url_service`, `prefs` and `clock` outlive the host; a null
  // `clock` is the wall clock. `has_user_activation` says whether the frame
  // that asks has transient user activation as the browser records it; the
  // renderer's own word is not trusted.
  PelvaSearchDefaultHost(
      const std::string& host,
      TemplateURLService* template_url_service,
      PrefService* prefs,
      base::RepeatingCallback<bool()> has_user_activation =
          base::RepeatingCallback<bool()>(),
      const base::Clock* clock = nullptr);
  PelvaSearchDefaultHost(const PelvaSearchDefaultHost&) = delete;
  PelvaSearchDefaultHost& operator=(const PelvaSearchDefaultHost&) = delete;
  ~PelvaSearchDefaultHost() override;

  // mojom::PelvaSearchDefault:
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override;
  // Acts only after a true answer on this connection, and only under user
  // activation when an activation test was given.
  void SetIsDefaultSearchProvider() override;

  // The checks in order; the first that fails answers false and logs its
  // reason at level 1. With `count_ask` a passing check counts one ask.
  bool CanSetDefaultSearchProvider(TemplateURL* site_engine, bool count_ask);

  const std::string& host() const { return host_; }

 private:
  // The last answer given; one SetIsDefaultSearchProvider consumes it.
  bool can_set_default_ = false;
  const std::string host_;
  const raw_ptr<TemplateURLService> template_url_service_;
  const raw_ptr<PrefService> prefs_;
  const base::RepeatingCallback<bool()> has_user_activation_;
  const raw_ptr<const base::Clock> clock_;
};

// The host of any other profile (off the record, guest), and of any frame
// that is not a search page's main frame: the page may never make its engine
// the default.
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
