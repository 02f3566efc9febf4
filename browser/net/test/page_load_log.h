// The browser's page-load log as --v=1 writes it, read back for tests: one
// line per subresource request and one per CSP a document got.
//
//   request <decision> <type> <url>[ -> <new url>]
//   csp <url> <policy>
//
// where decision is allowed, blocked, stub, redirected (the only one with
// "-> <new url>") or static-blocked, and type is the filter-list request
// type word. A line may carry the logger's "[file(line)] " prefix. Lines of
// any other kind are skipped; a request or CSP line that breaks the form is
// kept aside, so a test can insist there is none.
//
//   PageLoadLog log = ParsePageLoadLog(stderr_text);
//   EXPECT_TRUE(log.malformed.empty());
//   for (const LoggedRequest& r : log.requests) { ... }

#ifndef BROWSER_NET_TEST_PAGE_LOAD_LOG_H_
#define BROWSER_NET_TEST_PAGE_LOAD_LOG_H_

#include <string>
#include <string_view>
#include <vector>

namespace pelva::test {

struct LoggedRequest {
  std::string decision;
  std::string type;
  std::string url;
  // Only for "redirected".
  std::string new_url;

  friend bool operator==(const LoggedRequest&, const LoggedRequest&) = default;
};

struct LoggedCsp {
  std::string url;
  std::string policy;

  friend bool operator==(const LoggedCsp&, const LoggedCsp&) = default;
};

struct PageLoadLog {
  std::vector<LoggedRequest> requests;
  std::vector<LoggedCsp> csps;
  // Request and CSP lines that break the form, without their prefix.
  std::vector<std::string> malformed;
};

PageLoadLog ParsePageLoadLog(std::string_view text);

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_PAGE_LOAD_LOG_H_
