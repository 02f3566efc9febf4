// The release channel of this build. The build names it with the CMake cache
// variable TESSAL_CHANNEL ("stable", "beta", "dev" or "nightly"; any other
// text is an unknown channel), standing in for the bundle's channel entry.
//
//   if (chrome::GetChannel() == version_info::Channel::BETA) ...
//
// Threading: any thread. Tests replace the answer with ScopedChannelOverride
// while no other thread asks.

#ifndef STANDIN_CHROME_COMMON_CHANNEL_INFO_H_
#define STANDIN_CHROME_COMMON_CHANNEL_INFO_H_

#include <optional>
#include <string>

#include "components/version_info/channel.h"

namespace chrome {

version_info::Channel GetChannel();

// The channel's name as the application bundle's Info.plist gives it under
// "KSChannelID", read once: "beta", "dev" or "nightly" as written there,
// empty when the key (or the Info.plist) is missing, "unknown" for any other
// value. The build writes the key from TESSAL_CHANNEL (none for stable).
// Threading: main thread.
std::string GetChannelName();
// Forgets the name read, so that the next call reads the bundle again.
void ResetChannelNameForTesting();

// Makes GetChannel() answer `channel` while it lives.
class ScopedChannelOverride {
 public:
  explicit ScopedChannelOverride(version_info::Channel channel);
  ScopedChannelOverride(const ScopedChannelOverride&) = delete;
  ScopedChannelOverride& operator=(const ScopedChannelOverride&) = delete;
  ~ScopedChannelOverride();

 private:
  std::optional<version_info::Channel> previous_;
};

}  // namespace chrome

#endif  // STANDIN_CHROME_COMMON_CHANNEL_INFO_H_
