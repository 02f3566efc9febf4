// The release channels a build can belong to.
//
// Threading: constants only.

#ifndef STANDIN_COMPONENTS_VERSION_INFO_CHANNEL_H_
#define STANDIN_COMPONENTS_VERSION_INFO_CHANNEL_H_

namespace version_info {

enum class Channel {
  UNKNOWN = 0,
  // The nightly channel.
  CANARY = 1,
  DEV = 2,
  BETA = 3,
  STABLE = 4,
};

}  // namespace version_info

#endif  // STANDIN_COMPONENTS_VERSION_INFO_CHANNEL_H_
