// What a cookie read or write may see: the same-site context of the
// request and whether HTTP-only cookies count.
//
//   net::CookieOptions options = net::CookieOptions::MakeAllInclusive();
//
// Threading: a value; copyable.
#ifndef STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_
#define STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_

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
    options.set_same_site_cookie_context(SameSiteCookieContext::kSameSiteStrict);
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

 private:
  bool exclude_httponly_ = true;
  SameSiteCookieContext same_site_cookie_context_ =
      SameSiteCookieContext::kCrossSite;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_OPTIONS_H_
