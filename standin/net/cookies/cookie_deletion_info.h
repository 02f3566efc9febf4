// Which cookies a deletion reaches: every field that is set narrows it.
//
//   net::CookieDeletionInfo info;
//   info.domains_and_ips_to_delete = std::set<std::string>{"a.example"};
//   store->DeleteAllMatchingInfoAsync(std::move(info), std::move(callback));
//
// A movable value.
#ifndef STANDIN_NET_COOKIES_COOKIE_DELETION_INFO_H_
#define STANDIN_NET_COOKIES_COOKIE_DELETION_INFO_H_

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/time/time.h"
#include "net/cookies/canonical_cookie.h"

namespace net {

struct CookieDeletionInfo {
  // Creation times from `start` (included) to `end` (excluded); a null end
  // leaves the range open.
  class TimeRange {
   public:
    TimeRange() = default;
    TimeRange(base::Time start, base::Time end) : start_(start), end_(end) {}

    bool Contains(const base::Time& time) const {
      return time >= start_ && (end_.is_null() || time < end_);
    }
    const base::Time& start() const { return start_; }
    const base::Time& end() const { return end_; }

   private:
    base::Time start_;
    base::Time end_;
  };

  // Whether `cookie` is one to delete. Ignores `ephemeral_storage_domain`,
  // which names a whole store rather than cookies in one.
  bool Matches(const CanonicalCookie& cookie) const {
    if (domains_and_ips_to_delete) {
      std::string domain = cookie.Domain();
      if (cookie.IsDomainCookie()) {
        domain.erase(0, 1);
      }
      if (!domains_and_ips_to_delete->contains(domain)) {
        return false;
      }
    }
    return !predicate || predicate(cookie);
  }

  // Cookies whose domain, without a leading dot, is one of these.
  std::optional<std::set<std::string>> domains_and_ips_to_delete;
  // The browsing-data remover's own test of a cookie.
  std::function<bool(const CanonicalCookie&)> predicate;
  // The ephemeral cookies of this top-level site's ephemeral storage domain.
  std::optional<std::string> ephemeral_storage_domain;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_DELETION_INFO_H_
