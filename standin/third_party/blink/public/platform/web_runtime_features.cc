/*
 * Keeps one process-wide table from feature name to on or off, filled with the defaults on first
 * use. Switching and reading both look the name up in that table. A reset assigns fresh defaults
 * over it, so every earlier switch is lost.
 */
#include "third_party/blink/public/platform/web_runtime_features.h"

#include <map>
#include <string>

#include "base/no_destructor.h"

namespace blink {

namespace {

// The features embedders switch by name, at the engine's defaults.
std::map<std::string, bool, std::less<>> DefaultFeatures() {
  return {
      {"AdTagging", true},
      {"DigitalGoods", true},
      {"FileSystemAccessAPIExperimental", true},
      {"FileSystemAccessLocal", true},
      {"Fledge", true},
      {"FledgeBiddingAndAuctionServerAPI", true},
      {"FledgeMultiBid", true},
      {"MiddleClickAutoscroll", false},
      {"WebGPUExperimentalFeatures", true},
      {"WebNFC", true},
  };
}

std::map<std::string, bool, std::less<>>& Features() {
  static base::NoDestructor<std::map<std::string, bool, std::less<>>> features(
      DefaultFeatures());
  return *features;
}

}  // namespace

// static
void WebRuntimeFeatures::EnableFeatureFromString(std::string_view name,
                                                 bool enable) {
  // Looked up with find, since operator[] would add an unknown name and make it read as a held
  // feature afterwards.
  auto it = Features().find(name);
  if (it != Features().end()) {
    it->second = enable;
  }
}

// static
std::optional<bool> WebRuntimeFeatures::IsFeatureEnabledForTesting(
    std::string_view name) {
  auto it = Features().find(name);
  if (it == Features().end()) {
    return std::nullopt;
  }
  return it->second;
}

// static
void WebRuntimeFeatures::ResetForTesting() {
  Features() = DefaultFeatures();
}

}  // namespace blink
