/*
 * Answers which macOS version is running and opens panes of System Settings by URL. The product
 * version is read through sysctl on first use, parsed into three numbers and kept for the process.
 * MacOSVersion always works from that copy, while IsPlatformVersionAtLeast turns to it only when
 * the system has no availability check. The settings opener uses the same guard to choose between
 * the two forms of openURL.
 */
#include "platform/mac/base/mac/mac_util.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "base/strings/stringprintf.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/os_version.h"
#include "mac/sys/sysctl.h"

namespace base::mac {
namespace internal {

VersionTriple ParseProductVersion(std::string_view text) {
  text = text.substr(0, text.find(' '));
  uint32_t parts[3] = {0, 0, 0};
  for (uint32_t& part : parts) {
    size_t digits = 0;
    uint64_t value = 0;
    while (digits < text.size() && text[digits] >= '0' &&
           text[digits] <= '9') {
      // Saturate rather than wrap: a junk text must not read as a small
      // version.
      value = std::min<uint64_t>(value * 10 + (text[digits] - '0'), 99);
      ++digits;
    }
    part = static_cast<uint32_t>(value);
    // The part is stored before this test, so digits ahead of a stop still count: "14.2beta" gives
    // 14 and 2, then ends at the "b".
    if (digits == 0 || digits == text.size() || text[digits] != '.') {
      break;
    }
    text.remove_prefix(digits + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

}  // namespace internal

namespace {

// The version read from the system, once; tests that set another version
// forget it through the stand-in's reset hook.
struct ReadVersion {
  std::once_flag once;
  internal::VersionTriple triple;
};

// Returns a reference to the pointer itself, so that ForgetReadVersion can put a new object in its
// place. A once_flag cannot be rearmed, which is why the whole object is replaced.
ReadVersion*& GetReadVersion() {
  static ReadVersion* read = new ReadVersion;
  return read;
}

// Deletes the object that RunningVersion hands out references to, so no other thread may be
// reading the version meanwhile.
void ForgetReadVersion() {
  delete GetReadVersion();
  GetReadVersion() = new ReadVersion;
}

const internal::VersionTriple& RunningVersion() {
  ReadVersion* read = GetReadVersion();
  std::call_once(read->once, [read] {
    ::mac::internal::AddVersionCacheResetHook(&ForgetReadVersion);
    char text[64] = {};
    // One byte is held back so that the zeroed buffer keeps a final NUL. On success `size` counts
    // the text's own NUL, which is cut off below. If the read fails, the version stays 0.0.0 and
    // guards for real versions answer false.
    size_t size = sizeof(text) - 1;
    if (sysctlbyname("kern.osproductversion", text, &size, nullptr, 0) == 0) {
      read->triple = internal::ParseProductVersion(
          std::string_view(text, size > 0 ? size - 1 : 0));
    }
  });
  return read->triple;
}

}  // namespace

int32_t MacOSVersion() {
  const internal::VersionTriple& v = RunningVersion();
  // The parser caps each part at 99, so minor and patch cannot spill into the next field: 10.15.7
  // gives 100000 + 1500 + 7 = 101507.
  return static_cast<int32_t>(v.major * 10000 + v.minor * 100 + v.patch);
}

void OpenSystemSettingsPane(SystemSettingsPane pane,
                            const std::string& id_param) {
  std::string url;
  switch (pane) {
    case SystemSettingsPane::kNotifications:
      url = "x-apple.systempreferences:com.apple.preference.notifications";
      if (!id_param.empty()) {
        url += base::StringPrintf("?id=%s", id_param.c_str());
      }
      break;
    case SystemSettingsPane::kPrivacySecurity_LocationServices:
      url =
          "x-apple.systempreferences:com.apple.preference.security?Privacy_"
          "LocationServices";
      break;
    case SystemSettingsPane::kPrivacySecurity_ScreenRecording:
      url =
          "x-apple.systempreferences:com.apple.preference.security?Privacy_"
          "ScreenCapture";
      break;
  }
  NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    workspace.openURL(url, NSWorkspaceOpenConfiguration::configuration(),
                      nullptr);
  } else {
    workspace.openURL(url);
  }
}

}  // namespace base::mac

bool IsPlatformVersionAtLeast(uint32_t platform,
                              uint32_t major,
                              uint32_t minor,
                              uint32_t subminor) {
  if (AvailabilityVersionCheckFunction check =
          ::mac::LookUpAvailabilityVersionCheck()) {
    // Packs the version with one byte each for minor and subminor: 10.15.0 becomes 0x0A0F00.
    dyld_build_version_t wanted{platform,
                                major << 16 | minor << 8 | subminor};
    return check(1, &wanted);
  }
  const base::mac::internal::VersionTriple& running =
      base::mac::RunningVersion();
  // The first part that differs decides. For 11.0 against 10.15 that is the major number, and the
  // smaller minor is never looked at. `platform` plays no part on this path.
  if (running.major != major) {
    return running.major > major;
  }
  if (running.minor != minor) {
    return running.minor > minor;
  }
  return running.patch >= subminor;
}
