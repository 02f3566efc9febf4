/*
 * Answers the release channel in two separate ways: GetChannel() maps the compiled-in name to an
 * enum value unless an override is set, while GetChannelName() reads the bundle once and caches
 * the text. The scoped override touches the first only, the reset the second only.
 */
#include "chrome/common/channel_info.h"

#include <string_view>
#include <utility>

#include "base/no_destructor.h"
#include "mac/foundation/ns_bundle.h"

#ifndef TESSAL_CHANNEL
#define TESSAL_CHANNEL "stable"
#endif

namespace chrome {
namespace {

std::optional<version_info::Channel>& ChannelOverride() {
  static std::optional<version_info::Channel> channel;
  return channel;
}

// The channel that a channel name stands for.
version_info::Channel ChannelFromName(std::string_view name) {
  if (name == "stable") {
    return version_info::Channel::STABLE;
  }
  if (name == "beta") {
    return version_info::Channel::BETA;
  }
  if (name == "dev") {
    return version_info::Channel::DEV;
  }
  if (name == "nightly") {
    return version_info::Channel::CANARY;
  }
  return version_info::Channel::UNKNOWN;
}

}  // namespace

version_info::Channel GetChannel() {
  if (ChannelOverride()) {
    return *ChannelOverride();
  }
  return ChannelFromName(TESSAL_CHANNEL);
}

namespace {

// An unset optional means "not read yet"; an empty string is a cached answer too.
std::optional<std::string>& ChannelName() {
  static base::NoDestructor<std::optional<std::string>> name;
  return *name;
}

std::string ReadChannelName() {
  const base::Value* value =
      NSBundle::MainBundle()->ObjectForInfoDictionaryKey("KSChannelID");
  if (!value) {
    return std::string();
  }
  // Null for a value that is not a string, which then ends as "unknown", as does the text
  // "stable".
  const std::string* text = value->GetIfString();
  if (text && (*text == "beta" || *text == "dev" || *text == "nightly")) {
    return *text;
  }
  return "unknown";
}

}  // namespace

std::string GetChannelName() {
  if (!ChannelName()) {
    ChannelName() = ReadChannelName();
  }
  return *ChannelName();
}

void ResetChannelNameForTesting() {
  ChannelName().reset();
}

// Installs the new override and keeps the old one, so nested overrides unwind correctly when
// destroyed innermost first.
ScopedChannelOverride::ScopedChannelOverride(version_info::Channel channel)
    : previous_(std::exchange(ChannelOverride(), channel)) {}

ScopedChannelOverride::~ScopedChannelOverride() {
  ChannelOverride() = previous_;
}

}  // namespace chrome
