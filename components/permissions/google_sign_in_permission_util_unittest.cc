/*
 * Tests the URL rules of the Google sign-in permission without a browser or a network. A table of
 * target and initiator pairs goes through IsGoogleAuthRequest(), starting from two that match and
 * then varying the initiator, query, path, host and scheme. A second test checks which field
 * GetRequestInitiatingUrl() prefers.
 */
#include "components/permissions/google_sign_in_permission_util.h"

#include "services/network/public/cpp/resource_request.h"
#include <gtest/gtest.h>
#include "url/gurl.h"
#include "url/origin.h"

namespace google_sign_in_permission {
namespace {

// The relay address is percent-encoded, yet the match holds because the searched text ends before
// the first escape.
constexpr char kOAuth[] =
    "https://accounts.google.com/o/oauth2/auth/x?client_id=1&"
    "redirect_uri=storagerelay%3A%2F%2Fhttps%2Fsite.test";
constexpr char kFirebase[] =
    "https://app.firebaseapp.com/__/auth/handler?authType=signInViaRedirect";

// The bare firebaseapp.com case expects true because the hosting pattern covers the domain itself
// as well as its subdomains. The empty initiator makes an invalid URL, so even a matching target
// gives false.
TEST(GoogleSignInPermissionUtilTest, IsGoogleAuthRequest) {
  struct {
    const char* request;
    const char* initiator;
    bool expected;
  } const kCases[] = {
      {kOAuth, "https://site.test/login", true},
      {kFirebase, "https://site.test/", true},
      // Started by Google's own pages.
      {kOAuth, "https://accounts.google.com/signin", false},
      {kOAuth, "https://mail.google.com/", false},
      {kOAuth, "https://other.firebaseapp.com/__/auth/handler", false},
      // Without the query text that asks for the relay, or the redirect.
      {"https://accounts.google.com/o/oauth2/auth/x?client_id=1",
       "https://site.test/", false},
      {"https://accounts.google.com/o/oauth2/auth/x", "https://site.test/",
       false},
      {"https://app.firebaseapp.com/__/auth/handler?authType=signInViaPopup",
       "https://site.test/", false},
      {"https://app.firebaseapp.com/__/auth/handler?redirect_uri=storagerelay",
       "https://site.test/", false},
      // Other paths, hosts and schemes.
      {"https://accounts.google.com/signin?redirect_uri=storagerelay",
       "https://site.test/", false},
      {"http://accounts.google.com/o/oauth2/auth/x?redirect_uri=storagerelay",
       "https://site.test/", false},
      {"http://app.firebaseapp.com/__/auth/h?authType=signInViaRedirect",
       "https://site.test/", false},
      {"https://firebaseapp.com/__/auth/h?authType=signInViaRedirect",
       "https://site.test/", true},
      {kOAuth, "", false},
  };
  for (const auto& c : kCases) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed pair names the failing row.
    EXPECT_EQ(IsGoogleAuthRequest(GURL(c.request), GURL(c.initiator)),
              c.expected)
        << c.request << " from " << c.initiator;
  }
}

TEST(GoogleSignInPermissionUtilTest, InitiatingUrlPrefersTheInitiator) {
  network::ResourceRequest request;
  request.referrer = GURL("https://referrer.test/page");
  EXPECT_EQ(GetRequestInitiatingUrl(request), request.referrer);
  // An origin keeps no path: the /x is gone from the result, which also wins over the referrer
  // that is still set.
  request.initiator = url::Origin::Create(GURL("https://site.test/x"));
  EXPECT_EQ(GetRequestInitiatingUrl(request), GURL("https://site.test/"));
}

}  // namespace
}  // namespace google_sign_in_permission
