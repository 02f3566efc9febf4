#include "browser/user_agent/pelva_user_agent.h"

#include <string>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "components/embedder_support/user_agent_utils.h"
#include "mac/test/scoped_os_version.h"

namespace {

TEST(PelvaUserAgentTest, AlignsTheChromeTokenToThePlatformMajorVersion) {
  EXPECT_EQ(pelva::GetPlatformMajorVersion(), 156);
  struct Case {
    const char* user_agent;
    const char* product_version;
    const char* expected;
  } const kCases[] = {
      // The shipped versions agree: the text stays.
      {"A Chrome/156.0.0.0 B", "156.1.98.63", "A Chrome/156.0.0.0 B"},
      // Every occurrence is replaced.
      {"Chrome/157.0.0.0 x Chrome/157.1", "157.1.2.3",
       "Chrome/156.0.0.0 x Chrome/156.1"},
      // Only the whole "Chrome/<major>." token.
      {"Chrome/1570.0 Chrome/157.", "157.1", "Chrome/1570.0 Chrome/156."},
      {"Mozilla/5.0", "157.1.2.3", "Mozilla/5.0"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(
        pelva::AlignUserAgentVersion(c.user_agent, c.product_version, 156),
        c.expected)
        << c.user_agent << " / " << c.product_version;
  }
}

class PelvaUserAgentMetadataTest : public testing::Test {
 protected:
  void SetUp() override {
    embedder_support::SetUserAgentMetadataHook(&pelva::AdjustUserAgentMetadata);
  }
  // The hook and the command line belong to the process, so both are restored or they would leak
  // into later tests.
  void TearDown() override {
    embedder_support::SetUserAgentMetadataHook(nullptr);
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(
        embedder_support::kUserAgent);
  }
};

TEST_F(PelvaUserAgentMetadataTest, PlatformVersionIsAtLeastTheMinimum) {
  struct Case {
    const char* os_version;
    const char* expected;
  } const kCases[] = {
      {"12.6.1", "13.7.8"}, {"13.7.7", "13.7.8"}, {"13.7", "13.7.8"},
      {"13.7.8", "13.7.8"}, {"13.8", "13.8.0"},   {"15.2.0", "15.2.0"},
  };
  for (const Case& c : kCases) {
    // Lives for one iteration, so each case has its own system version.
    mac::test::ScopedOSVersion os(c.os_version);
    EXPECT_EQ(embedder_support::GetUserAgentMetadata().platform_version,
              c.expected)
        << c.os_version;
  }
}

TEST_F(PelvaUserAgentMetadataTest, VersionsAreThePlatformsForEveryCaller) {
  const blink::UserAgentMetadata all =
      embedder_support::GetUserAgentMetadata(/*only_low_entropy_ch=*/false);
  EXPECT_EQ(all.full_version, "156.0.8078.82");
  EXPECT_EQ(all.brand_full_version_list,
            embedder_support::GenerateBrandVersionList(
                156, "156.0.8078.82",
                blink::UserAgentBrandVersionType::kFullVersion));
  EXPECT_EQ(all.brand_version_list,
            embedder_support::GenerateBrandVersionList(
                156, "156.0.8078.82",
                blink::UserAgentBrandVersionType::kMajorVersion));

  // The low-entropy record gets the brand list and nothing of the rest.
  const blink::UserAgentMetadata low =
      embedder_support::GetUserAgentMetadata(/*only_low_entropy_ch=*/true);
  EXPECT_EQ(low.brand_version_list, all.brand_version_list);
  EXPECT_TRUE(low.brand_full_version_list.empty());
  EXPECT_EQ(low.full_version, "");
  EXPECT_EQ(low.platform_version, "");
}

TEST_F(PelvaUserAgentMetadataTest, AValidUserAgentSwitchKeepsTheRecord) {
  // Below the minimum, so it would be raised to 13.7.8 if the hook acted despite the switch.
  mac::test::ScopedOSVersion os("12.6.1");
  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
      embedder_support::kUserAgent, "Custom/1.0");
  const blink::UserAgentMetadata metadata =
      embedder_support::GetUserAgentMetadata();
  // The product version stays, where the hook would have written 156.0.8078.82.
  EXPECT_EQ(metadata.full_version, "156.1.98.63");
  EXPECT_EQ(metadata.platform_version, "12.6.1");
  EXPECT_EQ(
      metadata.brand_full_version_list,
      embedder_support::GenerateBrandVersionList(
          156, "156.1.98.63", blink::UserAgentBrandVersionType::kFullVersion));
}

}  // namespace
