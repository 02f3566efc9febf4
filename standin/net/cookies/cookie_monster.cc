/*
 * Keeps cookies in one vector and answers each call by scanning it, running the callback before
 * returning. Writes and reads by URL first pass the scheme list and the HTTP-only option; the
 * deletions skip both and differ just in the test they hand to erase_if, whose count becomes the
 * reply.
 */
#include "net/cookies/cookie_monster.h"

#include <algorithm>
#include <utility>

namespace net {

CookieMonster::CookieMonster()
    : cookieable_schemes_({"http", "https", "ws", "wss"}) {}

CookieMonster::~CookieMonster() = default;

bool CookieMonster::IsCookieableScheme(const GURL& url) const {
  return std::ranges::find(cookieable_schemes_, url.scheme()) !=
         cookieable_schemes_.end();
}

void CookieMonster::SetCanonicalCookieAsync(
    std::unique_ptr<CanonicalCookie> cookie,
    const GURL& source_url,
    const CookieOptions& options,
    SetCookiesCallback callback) {
  // The null test comes first because the later ones dereference the cookie. A refusal returns
  // before the erase below, so an equivalent stored cookie survives it.
  if (!cookie || !IsCookieableScheme(source_url) ||
      (cookie->IsHttpOnly() && options.exclude_httponly())) {
    std::move(callback).Run(false);
    return;
  }
  // Erasing before adding keeps at most one cookie for a name, domain and path. The comparison
  // reads `cookie`, so the move has to come after it.
  std::erase_if(cookies_, [&](const CanonicalCookie& stored) {
    return stored.IsEquivalent(*cookie);
  });
  cookies_.push_back(std::move(*cookie));
  std::move(callback).Run(true);
}

void CookieMonster::GetCookieListWithOptionsAsync(
    const GURL& url,
    const CookieOptions& options,
    const CookiePartitionKeyCollection& partition_keys,
    GetCookieListCallback callback) {
  CookieList result;
  if (IsCookieableScheme(url)) {
    for (const CanonicalCookie& cookie : cookies_) {
      if (cookie.IncludeForURL(url) &&
          !(cookie.IsHttpOnly() && options.exclude_httponly())) {
        result.push_back(cookie);
      }
    }
  }
  // The list is a local, so the receiver must copy what it wants to keep.
  std::move(callback).Run(result);
}

void CookieMonster::GetAllCookiesAsync(GetCookieListCallback callback) {
  // Passes the live list, not a copy; a callback that sets or deletes cookies changes what it is
  // reading.
  std::move(callback).Run(cookies_);
}

void CookieMonster::DeleteCanonicalCookieAsync(const CanonicalCookie& cookie,
                                               DeleteCallback callback) {
  const size_t deleted =
      std::erase_if(cookies_, [&](const CanonicalCookie& stored) {
        // Comparing the value too spares a cookie that was replaced with a new value after the
        // caller read it.
        return stored.IsEquivalent(cookie) && stored.Value() == cookie.Value();
      });
  std::move(callback).Run(static_cast<uint32_t>(deleted));
}

void CookieMonster::DeleteAllCreatedInTimeRangeAsync(
    const CookieDeletionInfo::TimeRange& creation_range,
    DeleteCallback callback) {
  const size_t deleted =
      std::erase_if(cookies_, [&](const CanonicalCookie& stored) {
        return creation_range.Contains(stored.CreationDate());
      });
  std::move(callback).Run(static_cast<uint32_t>(deleted));
}

void CookieMonster::DeleteSessionCookiesAsync(DeleteCallback callback) {
  const size_t deleted = std::erase_if(
      cookies_,
      [](const CanonicalCookie& stored) { return !stored.IsPersistent(); });
  std::move(callback).Run(static_cast<uint32_t>(deleted));
}

void CookieMonster::DeleteAllMatchingInfoAsync(CookieDeletionInfo delete_info,
                                               DeleteCallback callback) {
  const size_t deleted =
      std::erase_if(cookies_, [&](const CanonicalCookie& stored) {
        // With neither domains nor a predicate set, this matches every cookie; a domain set that
        // is present but empty matches none.
        return delete_info.Matches(stored);
      });
  std::move(callback).Run(static_cast<uint32_t>(deleted));
}

void CookieMonster::SetCookieableSchemes(
    const std::vector<std::string>& schemes,
    SetCookieableSchemesCallback callback) {
  // Replaces the whole list. Cookies already stored stay, but reads for a URL whose scheme was
  // dropped now come back empty.
  cookieable_schemes_ = schemes;
  std::move(callback).Run(true);
}

}  // namespace net
