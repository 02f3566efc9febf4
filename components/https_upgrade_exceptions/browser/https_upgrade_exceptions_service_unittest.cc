/*
 * Feeds list texts straight to the service, without a component updater, and checks which URLs it
 * then lets upgrade. Covered are the state before any list, matching against a fixture file, and
 * replacement by later versions.
 */
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "url/gurl.h"

namespace https_upgrade_exceptions {
namespace {

// A failed read is reported but does not stop the test.
std::string ReadFixture() {
  std::string text;
  EXPECT_TRUE(base::ReadFileToString(
      base::FilePath(HTTPS_UPGRADE_EXCEPTIONS_TESTDATA_DIR)
          .AppendASCII(kHttpsUpgradeExceptionsListFile),
      &text));
  return text;
}

TEST(HttpsUpgradeExceptionsServiceTest, NotReadyUntilAListLoads) {
  HttpsUpgradeExceptionsService service;
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://example.com/")));
  service.OnDATFileDataReady("");
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://example.com/")));
  // These bytes are not valid UTF-8, so the text is rejected and the service stays unready, as
  // after the empty one.
  service.OnDATFileDataReady("\xff\xfe\n");
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://example.com/")));
}

TEST(HttpsUpgradeExceptionsServiceTest, FixtureHosts) {
  HttpsUpgradeExceptionsService service;
  service.OnDATFileDataReady(ReadFixture());
  struct {
    const char* url;
    bool can_upgrade;
  } cases[] = {
      // Windows line ends and blanks around a line are trimmed.
      {"http://broken-tls.example/", false},
      {"http://legacy.example.org/path?q", false},
      {"http://intranet.example.net/", false},
      // Whole-host comparison: subdomains and parents are still upgraded.
      {"http://www.legacy.example.org/", true},
      {"http://example.org/", true},
      {"http://example.com/", true},
      // No host: never in the set, since empty lines are dropped.
      {"file:///etc/hosts", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(service.CanUpgradeToHTTPS(GURL(c.url)), c.can_upgrade) << c.url;
  }
}

TEST(HttpsUpgradeExceptionsServiceTest, NewVersionReplacesOld) {
  HttpsUpgradeExceptionsService service;
  service.OnDATFileDataReady("a.example\nb.example\n");
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://a.example/")));

  // Only b.example remains, so a.example becomes upgradable; merging the versions would keep it
  // refused.
  service.OnDATFileDataReady("b.example\n");
  EXPECT_TRUE(service.CanUpgradeToHTTPS(GURL("http://a.example/")));
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://b.example/")));

  // An unreadable (empty) or undecodable version keeps the last good list.
  service.OnDATFileDataReady("");
  // The trailing byte starts a sequence that never ends, which rejects the whole text, its valid
  // first line included. Had that line been taken, a.example would be refused below.
  service.OnDATFileDataReady("a.example\n\xc3");
  EXPECT_TRUE(service.CanUpgradeToHTTPS(GURL("http://a.example/")));
  EXPECT_FALSE(service.CanUpgradeToHTTPS(GURL("http://b.example/")));
}

}  // namespace
}  // namespace https_upgrade_exceptions
