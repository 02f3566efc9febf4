// The running macOS version, in the two forms the version guards ask.
//
//   if (IsPlatformVersionAtLeast(1, 10, 15, 0)) UseNewerInterface();
//   if (base::mac::MacOSVersion() >= 110300) ...
//
// A guard asks the availability form where the question is whether an
// interface exists, and the integer form where it compares versions as
// numbers. Both read the system once per process and then cost a comparison.
// Threading: any thread; the first read is under a once-only initialisation.

#ifndef PLATFORM_MAC_BASE_MAC_MAC_UTIL_H_
#define PLATFORM_MAC_BASE_MAC_MAC_UTIL_H_

#include <stdint.h>

#include <string>
#include <string_view>

// The availability check names its platform by number.
inline constexpr uint32_t kPlatformMacOS = 1;

// Whether the running system of `platform` is at least
// major.minor.subminor. Asks the system's availability check when it has
// one, else compares with the product version read once.
bool IsPlatformVersionAtLeast(uint32_t platform,
                              uint32_t major,
                              uint32_t minor,
                              uint32_t subminor);

namespace base::mac {

// The running version as major*10000 + minor*100 + patch (11.3 is 110300).
int32_t MacOSVersion();

// The panes of System Settings that the browser sends the user to.
enum class SystemSettingsPane {
  kNotifications,
  kPrivacySecurity_LocationServices,
  kPrivacySecurity_ScreenRecording,
};

// Opens `pane`; `id_param` selects an application in the notifications pane
// ("?id=<id_param>") and is ignored elsewhere. UI thread.
void OpenSystemSettingsPane(SystemSettingsPane pane,
                            const std::string& id_param = std::string());

namespace internal {

struct VersionTriple {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t patch = 0;
};

// Parses a product version text: the part before the first blank, split at
// ".", up to three leading decimal numbers; a component that is absent or
// not a number is 0, and parsing stops there ("12.x.5" is 12.0.0). Never
// fails.
VersionTriple ParseProductVersion(std::string_view text);

}  // namespace internal
}  // namespace base::mac

#endif  // PLATFORM_MAC_BASE_MAC_MAC_UTIL_H_
