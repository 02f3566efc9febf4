// What a cookie read or write may see: the same-site context of the
// request, whether HTTP-only cookies count, and whether it is served from
// the ephemeral storage of the request's top-frame origin.
//
//   net::CookieOptions options = net::CookieOptions::MakeAllInclusive();
//
// Threading: a value; copyable.
#ifndef STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_
#define STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_

#include <optional>
#include <utility>

#include "url/origin.h"

namespace net {

class CookieOptions {
 public:
  enum class SameSiteCookieContext {
    kCrossSite,
    kSameSiteLax,
    kSameSiteStrict,
  };

  // HTTP-only cookies included, strict same-site context.
  static CookieOptions MakeAllInclusive() {
    CookieOptions options;
    options.set_include_httponly();
    options.set_same_site_cookie_context(
        SameSiteCookieContext::kSameSiteStrict);
    return options;
  }

  void set_include_httponly() { exclude_httponly_ = false; }
  void set_exclude_httponly() { exclude_httponly_ = true; }
  bool exclude_httponly() const { return exclude_httponly_; }

  void set_same_site_cookie_context(SameSiteCookieContext context) {
    same_site_cookie_context_ = context;
  }
  SameSiteCookieContext same_site_cookie_context() const {
    return same_site_cookie_context_;
  }

  // Marks the operation for the ephemeral store of the top-frame origin.
  void set_should_use_ephemeral_storage(bool value) {
    should_use_ephemeral_storage_ = value;
  }
  bool should_use_ephemeral_storage() const {
    return should_use_ephemeral_storage_;
  }
  void set_top_frame_origin(std::optional<url::Origin> origin) {
    top_frame_origin_ = std::move(origin);
  }
  const std::optional<url::Origin>& top_frame_origin() const {
    return top_frame_origin_;
  }

 private:
  bool exclude_httponly_ = true;
  SameSiteCookieContext same_site_cookie_context_ =
      SameSiteCookieContext::kCrossSite;
  bool should_use_ephemeral_storage_ = false;
  std::optional<url::Origin> top_frame_origin_;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_
