// The user-agent client hints a browser answers pages with.
//
// Copyable value; any thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_USER_AGENT_USER_AGENT_METADATA_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_USER_AGENT_USER_AGENT_METADATA_H_

#include <string>
#include <vector>

namespace blink {

struct UserAgentBrandVersion {
  bool operator==(const UserAgentBrandVersion&) const = default;

  std::string brand;
  std::string version;
};

using UserAgentBrandList = std::vector<UserAgentBrandVersion>;

// Whether a brand list carries major versions ("156") or full ones.
enum class UserAgentBrandVersionType {
  kMajorVersion,
  kFullVersion,
};

struct UserAgentMetadata {
  UserAgentBrandList brand_version_list;
  UserAgentBrandList brand_full_version_list;
  std::string full_version;
  std::string platform;
  std::string platform_version;
  std::string architecture;
  std::string model;
  bool mobile = false;
  std::string bitness;
  bool wow64 = false;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_USER_AGENT_USER_AGENT_METADATA_H_
