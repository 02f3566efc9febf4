/*
 * Keeps ephemeral cookies apart from the main cookie store. The class is itself the main store and
 * holds a map of further in-memory stores, one per ephemeral storage domain of the top frame.
 * Reads and writes marked for ephemeral storage go to the store of their top frame, and unmarked
 * ones to the base class. Deletions run over all the stores and report one sum, unless they name
 * an ephemeral domain, in which case that store alone is removed.
 */
#include "components/ephemeral_storage/network/pelva_cookie_monster.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "components/content_settings/core/common/cookie_settings_base.h"
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"

namespace net {

namespace {

// Adds a store's answer to the running count.
CookieMonster::DeleteCallback CountInto(uint32_t* total) {
  // The callback holds a bare pointer, so it must run while the caller's counter is still in
  // scope.
  return base::BindOnce([](uint32_t* sum, uint32_t count) { *sum += count; },
                        total);
}

}  // namespace

PelvaCookieMonster::PelvaCookieMonster() = default;
PelvaCookieMonster::~PelvaCookieMonster() = default;

// static
std::unique_ptr<CookieMonster> PelvaCookieMonster::Create() {
  return std::make_unique<PelvaCookieMonster>();
}

// Finds the store for the request's top frame and creates it on first use, for a read as well as a
// write. Returns null when the options carry no top-frame origin, and callers must then refuse the
// request instead of turning to the main store. The pointer stays owned by the map and is valid
// until a deletion naming its domain removes the store.
CookieMonster* PelvaCookieMonster::GetEphemeralStore(
    const CookieOptions& options) {
  if (!options.top_frame_origin()) {
    return nullptr;
  }
  const std::string domain = content_settings::URLToEphemeralStorageDomain(
      content_settings::CookieSettingsBase::GetFirstPartyURL(
          SiteForCookies(), options.top_frame_origin()));
  // The lookup inserts an empty slot for a new domain, and the reference lets the code below fill
  // it in place.
  std::unique_ptr<CookieMonster>& store = ephemeral_stores_[domain];
  if (!store) {
    store = std::make_unique<CookieMonster>();
    // A store created after the schemes were set would otherwise start with the default list and
    // disagree with the main store. They are given before first use, because a CookieMonster
    // refuses the change once initialized.
    if (cookieable_schemes_) {
      store->SetCookieableSchemes(*cookieable_schemes_, base::DoNothing());
    }
  }
  return store.get();
}

void PelvaCookieMonster::SetCanonicalCookieAsync(
    std::unique_ptr<CanonicalCookie> cookie,
    const GURL& source_url,
    const CookieOptions& options,
    SetCookiesCallback callback) {
  if (!options.should_use_ephemeral_storage()) {
    CookieMonster::SetCanonicalCookieAsync(std::move(cookie), source_url,
                                           options, std::move(callback));
    return;
  }
  CookieMonster* store = GetEphemeralStore(options);
  // A marked write with no top frame fails; storing it in the main store would make an ephemeral
  // cookie outlast its site's visit.
  if (!store) {
    std::move(callback).Run(false);
    return;
  }
  store->SetCanonicalCookieAsync(std::move(cookie), source_url, options,
                                 std::move(callback));
}

void PelvaCookieMonster::GetCookieListWithOptionsAsync(
    const GURL& url,
    const CookieOptions& options,
    const CookiePartitionKeyCollection& partition_keys,
    GetCookieListCallback callback) {
  if (!options.should_use_ephemeral_storage()) {
    CookieMonster::GetCookieListWithOptionsAsync(url, options, partition_keys,
                                                 std::move(callback));
    return;
  }
  CookieMonster* store = GetEphemeralStore(options);
  if (!store) {
    // Never the main store's cookies for a marked read.
    std::move(callback).Run(CookieList());
    return;
  }
  store->GetCookieListWithOptionsAsync(url, options, partition_keys,
                                       std::move(callback));
}

// Calls the deletion once per ephemeral store and once with null, which stands for the main store.
// The total is the sum of the answers: two ephemeral stores removing 2 and 1 cookies and a main
// store removing 4 report 7. The counter and the deletion's captures live on the stack, so each
// store has to answer before this returns.
template <typename Deletion>
void PelvaCookieMonster::DeleteInEveryStore(Deletion deletion,
                                            DeleteCallback callback) {
  uint32_t total = 0;
  for (auto& [domain, store] : ephemeral_stores_) {
    deletion(store.get(), CountInto(&total));
  }
  deletion(nullptr, CountInto(&total));
  std::move(callback).Run(total);
}

void PelvaCookieMonster::DeleteCanonicalCookieAsync(
    const CanonicalCookie& cookie,
    DeleteCallback callback) {
  DeleteInEveryStore(
      [&](CookieMonster* store, DeleteCallback done) {
        // The qualified call reaches the base class directly; an unqualified one would be
        // dispatched back to this override and recurse without end.
        store ? store->DeleteCanonicalCookieAsync(cookie, std::move(done))
              : CookieMonster::DeleteCanonicalCookieAsync(cookie,
                                                          std::move(done));
      },
      std::move(callback));
}

void PelvaCookieMonster::DeleteAllCreatedInTimeRangeAsync(
    const CookieDeletionInfo::TimeRange& creation_range,
    DeleteCallback callback) {
  DeleteInEveryStore(
      [&](CookieMonster* store, DeleteCallback done) {
        store ? store->DeleteAllCreatedInTimeRangeAsync(creation_range,
                                                        std::move(done))
              : CookieMonster::DeleteAllCreatedInTimeRangeAsync(
                    creation_range, std::move(done));
      },
      std::move(callback));
}

void PelvaCookieMonster::DeleteSessionCookiesAsync(DeleteCallback callback) {
  DeleteInEveryStore(
      [&](CookieMonster* store, DeleteCallback done) {
        store ? store->DeleteSessionCookiesAsync(std::move(done))
              : CookieMonster::DeleteSessionCookiesAsync(std::move(done));
      },
      std::move(callback));
}

void PelvaCookieMonster::DeleteAllMatchingInfoAsync(
    CookieDeletionInfo delete_info,
    DeleteCallback callback) {
  // A named domain takes precedence: the other criteria in the deletion info are not looked at,
  // and the main store is left alone. An unknown domain reports 0.
  if (delete_info.ephemeral_storage_domain) {
    uint32_t total = 0;
    auto it = ephemeral_stores_.find(*delete_info.ephemeral_storage_domain);
    if (it != ephemeral_stores_.end()) {
      // Ownership is taken out of the map before erasing, so the store survives long enough to be
      // counted and is destroyed at the end of this block. The next request for the domain starts
      // with a fresh, empty store.
      std::unique_ptr<CookieMonster> store = std::move(it->second);
      ephemeral_stores_.erase(it);
      // The whole store goes; count what it held.
      store->DeleteAllMatchingInfoAsync(CookieDeletionInfo(),
                                        CountInto(&total));
    }
    std::move(callback).Run(total);
    return;
  }
  DeleteInEveryStore(
      [&](CookieMonster* store, DeleteCallback done) {
        // The info is passed as a copy, not moved, because each store in turn needs it whole.
        store ? store->DeleteAllMatchingInfoAsync(delete_info, std::move(done))
              : CookieMonster::DeleteAllMatchingInfoAsync(delete_info,
                                                          std::move(done));
      },
      std::move(callback));
}

void PelvaCookieMonster::SetCookieableSchemes(
    const std::vector<std::string>& schemes,
    SetCookieableSchemesCallback callback) {
  // Remembered for ephemeral stores created later, which GetEphemeralStore sets up from this copy.
  cookieable_schemes_ = schemes;
  for (auto& [domain, store] : ephemeral_stores_) {
    store->SetCookieableSchemes(schemes, base::DoNothing());
  }
  // The caller's callback carries the main store's answer alone; those of the ephemeral stores are
  // dropped.
  CookieMonster::SetCookieableSchemes(schemes, std::move(callback));
}

}  // namespace net
