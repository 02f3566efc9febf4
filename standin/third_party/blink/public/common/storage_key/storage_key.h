// The key of a storage area: the origin whose data it is and the top-level
// site it was created under (the first-party key: the origin's own site).
//
//   blink::StorageKey key = blink::StorageKey::CreateFirstParty(origin);
//
// Threading: a value; copyable.
#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_STORAGE_KEY_STORAGE_KEY_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_STORAGE_KEY_STORAGE_KEY_H_

#include <tuple>

#include "net/base/schemeful_site.h"
#include "url/origin.h"

namespace blink {

class StorageKey {
 public:
  static StorageKey CreateFirstParty(const url::Origin& origin) {
    return StorageKey(origin, net::SchemefulSite(origin));
  }

  // `origin`'s storage in frames under `top_level_site`.
  static StorageKey Create(const url::Origin& origin,
                           const net::SchemefulSite& top_level_site) {
    return StorageKey(origin, top_level_site);
  }

  const url::Origin& origin() const { return origin_; }
  const net::SchemefulSite& top_level_site() const { return top_level_site_; }

  friend bool operator==(const StorageKey& a, const StorageKey& b) {
    return a.origin_ == b.origin_ && a.top_level_site_ == b.top_level_site_;
  }
  friend bool operator<(const StorageKey& a, const StorageKey& b) {
    return std::tie(a.origin_, a.top_level_site_) <
           std::tie(b.origin_, b.top_level_site_);
  }

 private:
  StorageKey(url::Origin origin, net::SchemefulSite top_level_site)
      : origin_(std::move(origin)), top_level_site_(std::move(top_level_site)) {}

  url::Origin origin_;
  net::SchemefulSite top_level_site_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_STORAGE_KEY_STORAGE_KEY_H_
