/*
 * Checks the host test against the configured list, building its URLs from the list's first entry
 * so that no host name is written here.
 */
#include "components/pelva_search/common/pelva_search_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "url/gurl.h"

namespace pelva_search {
namespace {

TEST(PelvaSearchUtilsTest, OnlyHttpsOnAServiceHostIsAllowed) {
  const std::vector<std::string>& hosts = AllowedSearchHostsForTesting();
  // Tied to the number of configured hosts: adding or removing one means changing this count.
  ASSERT_EQ(7u, hosts.size());
  EXPECT_TRUE(std::is_sorted(hosts.begin(), hosts.end()));
  const std::string host = hosts.front();
  // The refused hosts differ from a listed one by a prefix, a suffix or a missing first letter,
  // which a looser comparison could let through.
  struct Case {
    std::string url;
    bool allowed;
  } const kCases[] = {
      {"https://" + host + "/", true},
      {"https://" + host + ":8443/search?q=a", true},
      {"http://" + host + "/", false},
      {"wss://" + host + "/", false},
      {"https://sub." + host + "/", false},
      {"https://" + host + ".evil.test/", false},
      {"https://" + host.substr(1) + "/", false},
      {"https://other.test/?u=https://" + host, false},
      {"", false},
      {"not a url", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.allowed, IsAllowedSearchHost(GURL(c.url))) << c.url;
  }
  for (const std::string& each : hosts) {
    EXPECT_TRUE(IsAllowedSearchHost(GURL("https://" + each + "/"))) << each;
  }
}

}  // namespace
}  // namespace pelva_search
