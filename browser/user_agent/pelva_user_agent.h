// The system's user agent: the platform's text with its "Chrome/" version
// token aligned to the platform's major version, and client hints that carry
// the platform's version and never an operating system older than 13.7.8.
//
//   std::string ua = pelva::AlignUserAgentVersion(
//       text, version_info::GetVersionNumber(),
//       pelva::GetPlatformMajorVersion());
//
// Threading: the UI thread.

#ifndef BROWSER_USER_AGENT_PELVA_USER_AGENT_H_
#define BROWSER_USER_AGENT_PELVA_USER_AGENT_H_

#include <string>

#include "third_party/blink/public/common/user_agent/user_agent_metadata.h"

namespace pelva {

// The oldest operating system version the client hints report.
inline constexpr char kMinimumPlatformVersion[] = "13.7.8";

// The first number of the platform's version (156).
int GetPlatformMajorVersion();

// `user_agent` with every "Chrome/<first number of product_version>." made
// "Chrome/<platform_major_version>.".
std::string AlignUserAgentVersion(std::string user_agent,
                                  const std::string& product_version,
                                  int platform_major_version);

// The system's step in the platform's metadata builder; a valid "user-agent"
// switch leaves the record as the platform built it.
void AdjustUserAgentMetadata(bool only_low_entropy_ch,
                             blink::UserAgentMetadata* metadata);

}  // namespace pelva

#endif  // BROWSER_USER_AGENT_PELVA_USER_AGENT_H_
