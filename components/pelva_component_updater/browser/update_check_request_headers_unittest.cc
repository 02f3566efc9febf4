// The four headers of an update check.

#include "components/pelva_component_updater/browser/update_check_request_headers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/static_redirect_helper/pelva_service_key_helper.h"

namespace pelva_component_updater {
namespace {

constexpr char kKey[] =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Ids(3) gives id0, id1 and id2. The names differ, so a joined list shows both the order and which
// ids were left out.
std::vector<std::string> Ids(size_t count) {
  std::vector<std::string> ids;
  for (size_t i = 0; i < count; ++i) {
    ids.push_back("id" + std::to_string(i));
  }
  return ids;
}

struct HeaderCase {
  const char* name;
  size_t id_count;
  bool foreground;
  // How many leading ids the header should name, which is less than id_count once the limit of 30
  // is passed.
  size_t listed_ids;
  const char* interactivity;
};

TEST(UpdateCheckRequestHeadersTest, Table) {
  // 30 and 31 sit on either side of the limit: with 31 ids, id30 is the one left out.
  const HeaderCase kCases[] = {
      {"31 ids list the first 30", 31, false, 30, "bg"},
      {"30 ids list all", 30, true, 30, "fg"},
      {"one id", 1, true, 1, "fg"},
      {"no ids", 0, false, 0, "bg"},
  };
  for (const HeaderCase& test : kCases) {
    const std::vector<std::string> ids = Ids(test.id_count);
    const update_client::RequestHeaders headers =
        BuildUpdateCheckRequestHeadersWithKey(kKey, "prod",
                                              base::Version("1.2.3"), ids,
                                              test.foreground);
    // Exactly four, so an added header fails the case as well as a lost one.
    ASSERT_EQ(headers.size(), 4u) << test.name;
    EXPECT_EQ(headers.at("X-Goog-Update-Updater"), "prod-1.2.3") << test.name;
    EXPECT_EQ(headers.at("X-Goog-Update-Interactivity"), test.interactivity)
        << test.name;
    // The header's name is spelled out here, so a changed kPelvaServiceKeyHeader fails the test.
    EXPECT_EQ(headers.at("PelvaServiceKey"), kKey) << test.name;
    std::string expected;
    for (size_t i = 0; i < test.listed_ids; ++i) {
      // No comma goes before the first id: two ids give "id0,id1".
      expected += (i ? "," : "") + ids[i];
    }
    const std::string& app_ids = headers.at("X-Goog-Update-AppId");
    EXPECT_EQ(app_ids, expected) << test.name;
    // A list of n ids has n - 1 commas, so 30 ids give 29. Zero is handled apart, because 0 - 1
    // would wrap around in size_t.
    EXPECT_EQ(static_cast<size_t>(
                  std::count(app_ids.begin(), app_ids.end(), ',')),
              test.listed_ids ? test.listed_ids - 1 : 0)
        << test.name;
  }
}

// The build's key goes on every check, also one of platform components only.
TEST(UpdateCheckRequestHeadersTest, CarriesTheBuildsKey) {
  const update_client::RequestHeaders headers = BuildUpdateCheckRequestHeaders(
      "prod", base::Version("156.1.98.63"),
      {"oimompecagnajdejgnnjijobebaeigek"}, false);
  // Compared with the getter and not with a literal, so the test holds whichever key the build
  // carries.
  EXPECT_EQ(headers.at(kPelvaServiceKeyHeader), GetPelvaServiceKey());
  EXPECT_EQ(headers.at("X-Goog-Update-Updater"), "prod-156.1.98.63");
}

}  // namespace
}  // namespace pelva_component_updater
