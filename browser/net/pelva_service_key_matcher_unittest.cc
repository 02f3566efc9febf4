/*
 * Runs a table of URLs through the matcher and compares each answer with the expected one. The
 * URLs are built from the build's domain settings, so the rows follow them.
 */
#include "browser/net/pelva_service_key_matcher.h"

#include <gtest/gtest.h>

#include <string>

#include "url/gurl.h"

namespace pelva {
namespace {

struct Case {
  std::string url;
  bool matches;
};

TEST(PelvaServiceKeyMatcherTest, HttpsOnTheServiceDomains) {
  const std::string d1 = TESSAL_SERVICE_DOMAIN;
  const std::string d2 = TESSAL_SERVICE_DOMAIN_ALT;
  // `x` glued to the domain, the domain followed by more labels, and the domain in the path must
  // all fail.
  const Case kCases[] = {
      {"https://" + d1 + "/", true},
      {"https://" + d2 + "/any/path?q=1#f", true},
      {"https://a.b.c.deep." + d1 + "/x", true},
      {"https://api." + d2 + ":8443/", true},
      {"http://" + d1 + "/", false},
      {"http://api." + d2 + "/", false},
      {"wss://api." + d1 + "/", false},
      {"https://x" + d1 + "/", false},
      {"https://" + d1 + ".evil.test/", false},
      {"https://evil.test/" + d1, false},
      {"", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.matches, ShouldAddPelvaServiceKeyHeader(GURL(c.url))) << c.url;
  }
}

}  // namespace
}  // namespace pelva
