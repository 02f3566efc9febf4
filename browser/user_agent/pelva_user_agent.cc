/*
 * Rewrites the version in the user agent text and in the client hints so that both follow the
 * platform's version. The text and the metadata take separate paths: AlignUserAgentVersion works
 * on a string its caller supplies, while AdjustUserAgentMetadata edits a record already filled in.
 */
#include "browser/user_agent/pelva_user_agent.h"

#include <string_view>

#include "base/version.h"
#include "components/embedder_support/user_agent_utils.h"
#include "components/version_info/version_info.h"

namespace pelva {

namespace {

std::string ChromeToken(std::string_view major) {
  return "Chrome/" + std::string(major) + ".";
}

}  // namespace

int GetPlatformMajorVersion() {
  // The platform version must parse, since front() needs at least one component.
  return static_cast<int>(
      base::Version(version_info::GetPlatformVersionNumber())
          .components()
          .front());
}

std::string AlignUserAgentVersion(std::string user_agent,
                                  const std::string& product_version,
                                  int platform_major_version) {
  // A version without a dot is taken whole, because substr accepts npos as a length.
  const std::string from = ChromeToken(
      std::string_view(product_version).substr(0, product_version.find('.')));
  const std::string to = ChromeToken(std::to_string(platform_major_version));
  if (from == to) {
    return user_agent;
  }
  // The search resumes after the inserted token, so replaced text is never scanned again.
  for (size_t pos = user_agent.find(from); pos != std::string::npos;
       pos = user_agent.find(from, pos + to.size())) {
    user_agent.replace(pos, from.size(), to);
  }
  return user_agent;
}

void AdjustUserAgentMetadata(bool only_low_entropy_ch,
                             blink::UserAgentMetadata* metadata) {
  if (!embedder_support::GetUserAgentFromCommandLine().empty()) {
    return;
  }
  const std::string& platform_version =
      version_info::GetPlatformVersionNumber();
  const int major =
      static_cast<int>(base::Version(platform_version).components().front());
  metadata->brand_version_list = embedder_support::GenerateBrandVersionList(
      major, platform_version, blink::UserAgentBrandVersionType::kMajorVersion);
  if (only_low_entropy_ch) {
    return;
  }
  metadata->brand_full_version_list =
      embedder_support::GenerateBrandVersionList(
          major, platform_version,
          blink::UserAgentBrandVersionType::kFullVersion);
  metadata->full_version = platform_version;
  const base::Version os_version(metadata->platform_version);
  // Validity is tested first because only valid versions can be compared. An empty or unreadable
  // system version also becomes the minimum.
  if (!os_version.IsValid() ||
      os_version < base::Version(kMinimumPlatformVersion)) {
    metadata->platform_version = kMinimumPlatformVersion;
  }
}

}  // namespace pelva
