// Query-string helpers and host tests on GURLs.
//
//   net::AppendQueryParameter(GURL("https://a.com/?x=1"), "q", "a b");
//       // "https://a.com/?x=1&q=a+b"
//   std::string v;
//   net::GetValueForKeyInQuery(GURL("https://a.com/?u=%2Fp"), "u", &v);  //
//   "/p"
//
// Stateless; safe on any thread.

#ifndef NET_BASE_URL_UTIL_H_
#define NET_BASE_URL_UTIL_H_

#include <optional>
#include <string>
#include <string_view>

#include "url/gurl.h"
#include "url/url_canon.h"

namespace net {

// `url` with "name=value" appended to its query, both escaped as query
// values (a space becomes '+').
GURL AppendQueryParameter(const GURL& url,
                          std::string_view name,
                          std::string_view value);

// Replaces the value of the first parameter called `name` (compared in its
// escaped form) and drops any later ones; appends the parameter when there is
// none. A nullopt `value` removes every parameter of that name.
GURL AppendOrReplaceQueryParameter(const GURL& url,
                                   std::string_view name,
                                   std::optional<std::string_view> value);

// Walks the "key=value" pairs of a URL's query, split at '&'; empty pairs
// are skipped. Keys and values are views into the URL's spec: REQUIRES the
// GURL outlives the iterator. Neither copyable nor movable (it borrows).
class QueryIterator {
 public:
  explicit QueryIterator(const GURL& url);
  QueryIterator(const QueryIterator&) = delete;
  QueryIterator& operator=(const QueryIterator&) = delete;
  ~QueryIterator();

  // REQUIRES: !IsAtEnd().
  std::string_view GetKey() const;
  std::string_view GetValue() const;
  // The value with every escape a value may carry decoded and '+' as space.
  const std::string& GetUnescapedValue();

  bool IsAtEnd() const { return at_end_; }
  void Advance();

 private:
  void ParsePair();

  std::string_view query_;
  size_t next_ = 0;
  std::string_view key_;
  std::string_view value_;
  std::optional<std::string> unescaped_value_;
  bool at_end_ = false;
};

// Finds the first query parameter named `search_key` (compared as written)
// and writes its decoded value to `*out_value`. False when there is none.
bool GetValueForKeyInQuery(const GURL& url,
                           std::string_view search_key,
                           std::string* out_value);

// The URL's host when it has one, else its spec.
std::string GetHostOrSpecFromURL(const GURL& url);

// `host` canonicalised as a URL's host would be; empty (info BROKEN) when it
// cannot be one.
std::string CanonicalizeHost(std::string_view host, url::CanonHostInfo* info);

// "localhost", any name under ".localhost", 127.0.0.0/8 and [::1]: the
// names that always mean this machine.
bool IsLocalhost(const GURL& url);
bool HostStringIsLocalhost(std::string_view host);

}  // namespace net

#endif  // NET_BASE_URL_UTIL_H_
