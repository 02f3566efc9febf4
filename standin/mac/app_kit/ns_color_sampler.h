// AppKit's screen colour sampler (macOS 10.15): shows the loupe and hands
// the picked colour to the handler. The stand-in records the call and
// answers as a user who cancels.
//
//   NSColorSampler().showSamplerWithSelectionHandler(handler);
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_COLOR_SAMPLER_H_
#define STANDIN_MAC_APP_KIT_NS_COLOR_SAMPLER_H_

#include <stdint.h>

#include <functional>
#include <optional>

class NSColorSampler {
 public:
  NSColorSampler();
  void showSamplerWithSelectionHandler(
      std::function<void(std::optional<uint32_t> rgba)> handler);
};

#endif  // STANDIN_MAC_APP_KIT_NS_COLOR_SAMPLER_H_
