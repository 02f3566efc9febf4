// The network service's cookie store with one in-memory store per top-level
// site's ephemeral storage domain. Operations marked for ephemeral storage
// go to the store of their top-frame origin's domain; a deletion naming a
// domain drops that store whole; every other deletion reaches all stores.
//
//   auto store = std::make_unique<net::PelvaCookieMonster>();
//   options.set_should_use_ephemeral_storage(true);
//   options.set_top_frame_origin(top_origin);
//   store->SetCanonicalCookieAsync(std::move(cookie), url, options, done);
//
// Threading: one sequence, like the platform's store. Deletions report the
// cookies removed across every store they reached, which relies on the
// stores answering before their calls return.

#ifndef COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_COOKIE_MONSTER_H_
#define COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_COOKIE_MONSTER_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/cookies/cookie_monster.h"

namespace net {

class PelvaCookieMonster : public CookieMonster {
 public:
  PelvaCookieMonster();
  PelvaCookieMonster(const PelvaCookieMonster&) = delete;
  PelvaCookieMonster& operator=(const PelvaCookieMonster&) = delete;
  ~PelvaCookieMonster() override;

  // The platform's store factory for the embedder.
  static std::unique_ptr<CookieMonster> Create();

  // CookieMonster:
  void SetCanonicalCookieAsync(std::unique_ptr<CanonicalCookie> cookie,
                               const GURL& source_url,
                               const CookieOptions& options,
                               SetCookiesCallback callback) override;
  void GetCookieListWithOptionsAsync(
      const GURL& url,
      const CookieOptions& options,
      const CookiePartitionKeyCollection& partition_keys,
      GetCookieListCallback callback) override;
  void DeleteCanonicalCookieAsync(const CanonicalCookie& cookie,
                                  DeleteCallback callback) override;
  void DeleteAllCreatedInTimeRangeAsync(
      const CookieDeletionInfo::TimeRange& creation_range,
      DeleteCallback callback) override;
  void DeleteAllMatchingInfoAsync(CookieDeletionInfo delete_info,
                                  DeleteCallback callback) override;
  void DeleteSessionCookiesAsync(DeleteCallback callback) override;
  void SetCookieableSchemes(const std::vector<std::string>& schemes,
                            SetCookieableSchemesCallback callback) override;

  size_t ephemeral_store_count_for_testing() const {
    return ephemeral_stores_.size();
  }

 private:
  // The store of the top-frame origin's domain, made when missing; null
  // without a top-frame origin.
  CookieMonster* GetEphemeralStore(const CookieOptions& options);
  // Runs `deletion(store, done)` on every ephemeral store, then with a null
  // store for the main one, and answers the cookies removed across them.
  template <typename Deletion>
  void DeleteInEveryStore(Deletion deletion, DeleteCallback callback);

  std::map<std::string, std::unique_ptr<CookieMonster>> ephemeral_stores_;
  // Given to stores made later, so that every store sets the same schemes.
  std::optional<std::vector<std::string>> cookieable_schemes_;
};

}  // namespace net

#endif  // COMPONENTS_EPHEMERAL_STORAGE_NETWORK_PELVA_COOKIE_MONSTER_H_
