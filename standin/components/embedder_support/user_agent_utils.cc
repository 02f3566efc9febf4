/*
 * Builds the user agent string and the client-hint record from the program's version. The string
 * can be replaced from the command line, which leaves the hints as they are; the hints can be
 * changed by one process-wide hook, which leaves the string as it is. Both take their major
 * version from MajorVersion(), so they agree on it.
 */
#include "components/embedder_support/user_agent_utils.h"

#include <string_view>

#include "base/command_line.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/stringprintf.h"
#include "components/version_info/version_info.h"
#include "mac/os_version.h"

namespace embedder_support {

namespace {

// Null means no hook. It is a plain global without a lock, so it has to be set before other
// threads could read it.
UserAgentMetadataHook g_metadata_hook = nullptr;

// CR or LF would end the header line early. The explicit length 3 is needed because a view made
// from the bare literal would stop at the NUL and not search for it.
bool IsValidHeaderValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) ==
         std::string_view::npos;
}

// "120.0.6099.1" gives 120. Without a dot the whole text is parsed; text that is no number gives
// 0, not whatever StringToInt() left in `major`.
int MajorVersion(const std::string& version) {
  int major = 0;
  return base::StringToInt(
             std::string_view(version).substr(0, version.find('.')), &major)
             ? major
             : 0;
}

}  // namespace

std::string GetUserAgentFromCommandLine() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (!command_line.HasSwitch(kUserAgent)) {
    return std::string();
  }
  std::string user_agent = command_line.GetSwitchValueASCII(kUserAgent);
  return IsValidHeaderValue(user_agent) ? user_agent : std::string();
}

std::string GetUserAgent() {
  std::string user_agent = GetUserAgentFromCommandLine();
  // Empty stands for a missing switch, an empty value and a rejected one alike; all fall through
  // to the built string.
  if (!user_agent.empty()) {
    return user_agent;
  }
  return base::StringPrintf(
      "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
      "(KHTML, like Gecko) Chrome/%d.0.0.0 Safari/537.36",
      MajorVersion(version_info::GetVersionNumber()));
}

blink::UserAgentBrandList GenerateBrandVersionList(
    int major_version,
    const std::string& full_version,
    blink::UserAgentBrandVersionType output_version_type) {
  const bool full =
      output_version_type == blink::UserAgentBrandVersionType::kFullVersion;
  // For major 120 of "120.0.6099.1" the Chromium entry reads "120" in the major form and
  // "120.0.6099.1" in the full form.
  const std::string version =
      full ? full_version : base::NumberToString(major_version);
  return {{"Not.A/Brand", full ? "99.0.0.0" : "99"}, {"Chromium", version}};
}

blink::UserAgentMetadata GetUserAgentMetadata(bool only_low_entropy_ch) {
  const std::string& version = version_info::GetVersionNumber();
  const int major = MajorVersion(version);
  blink::UserAgentMetadata metadata;
  metadata.brand_version_list = GenerateBrandVersionList(
      major, version, blink::UserAgentBrandVersionType::kMajorVersion);
  metadata.platform = "macOS";
  metadata.mobile = false;
  if (!only_low_entropy_ch) {
    metadata.brand_full_version_list = GenerateBrandVersionList(
        major, version, blink::UserAgentBrandVersionType::kFullVersion);
    metadata.full_version = version;
    const mac::OSVersion os = mac::RunningOSVersion();
    metadata.platform_version = base::StringPrintf(
        "%d.%d.%d", static_cast<int>(os.major), static_cast<int>(os.minor),
        static_cast<int>(os.patch));
    metadata.architecture = "arm";
    metadata.bitness = "64";
  }
  // Runs last, so the hook sees the filled record and its changes stand. It gets the flag to tell
  // which fields were left at their defaults.
  if (g_metadata_hook) {
    g_metadata_hook(only_low_entropy_ch, &metadata);
  }
  return metadata;
}

void SetUserAgentMetadataHook(UserAgentMetadataHook hook) {
  g_metadata_hook = hook;
}

}  // namespace embedder_support
