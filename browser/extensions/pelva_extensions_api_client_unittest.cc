/*
 * Checks both halves of the hiding decision: a table of URLs for the wallet test, then two plain
 * requests for the answer passed through from the base class. URLs are built from the configured
 * hosts, so the cases hold for whatever hosts the build sets.
 */
#include "browser/extensions/pelva_extensions_api_client.h"

#include <string>

#include <gtest/gtest.h>

#include "browser/extensions/pelva_extension_endpoints.h"
#include "extensions/browser/api/web_request/web_request_info.h"

namespace extensions {
namespace {

std::string On(const char* host, const char* path) {
  return std::string("https://") + host + path;
}

TEST(PelvaExtensionsAPIClientTest, HidesTheWalletsOAuthRequests) {
  const std::string main = pelva::kWalletMainHost;
  const std::string sub = "www." + main;
  const std::string api = pelva::kWalletApiHost;
  const std::string sandbox = pelva::kWalletSandboxHost;
  // The rows vary letter case, subdomain, closing slash and host/path pairing. The token path on
  // the main host stays visible, because that path counts on the API host alone.
  struct Case {
    std::string url;
    bool hidden;
  } cases[] = {
      {On(main.c_str(), "/AUTHORIZE/x"), true},
      {On(sub.c_str(), "/AUTHORIZE/x"), true},
      {On(sandbox.c_str(), "/authorize/"), true},
      {On(main.c_str(), "/authorize"), false},
      {On(main.c_str(), "/oauth2/token"), false},
      {On(api.c_str(), "/OAuth2/token"), true},
      {On(("x." + api).c_str(), "/oauth2/tokens"), true},
      {On(api.c_str(), "/x/oauth2/token"), false},
      {On(("bad" + main).c_str(), "/authorize/x"), false},
      {"data:text/plain,/authorize/", false},
  };
  PelvaExtensionsAPIClient client;
  for (const Case& c : cases) {
    WebRequestInfo request;
    request.url = GURL(c.url);
    // With this id the base class hides none of the rows expected to be visible, so a true answer
    // comes from the wallet test.
    request.render_process_id = 7;
    EXPECT_EQ(client.ShouldHideBrowserNetworkRequest(nullptr, request),
              c.hidden)
        << c.url;
  }
}

TEST(PelvaExtensionsAPIClientTest, KeepsThePlatformsAnswerForOtherRequests) {
  PelvaExtensionsAPIClient client;
  WebRequestInfo request;
  request.url = GURL("https://a.test/");
  // An id of -1 marks a request from the browser itself, which the base class hides until it is
  // flagged as a navigation.
  request.render_process_id = -1;
  EXPECT_TRUE(client.ShouldHideBrowserNetworkRequest(nullptr, request));
  request.is_navigation_request = true;
  EXPECT_FALSE(client.ShouldHideBrowserNetworkRequest(nullptr, request));
}

}  // namespace
}  // namespace extensions
