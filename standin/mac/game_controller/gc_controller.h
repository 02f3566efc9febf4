// A GameController-framework controller as the gamepad fetcher classifies
// it: whether it has an extended gamepad profile, its product category
// (macOS 10.15) and, from macOS 11.0, its haptics with the localities it
// supports; engines the haptics create are recorded.
//
//   GCController pad{.extended_gamepad = true, .product_category = "HID"};
//
// A plain value. Threading: the gamepad polling thread.

#ifndef STANDIN_MAC_GAME_CONTROLLER_GC_CONTROLLER_H_
#define STANDIN_MAC_GAME_CONTROLLER_GC_CONTROLLER_H_

#include <string>
#include <vector>

struct GCDeviceHaptics {
  std::vector<std::string> supported_localities;
  // macOS 11.0: an engine for `locality`, recorded.
  std::string createEngineWithLocality(const std::string& locality) const;
};

struct GCController {
  bool extended_gamepad = false;
  std::string product_category;
  std::vector<std::string> haptic_localities;  // empty: no haptics

  // macOS 10.15.
  const std::string& productCategory() const;
  // macOS 11.0; no localities: the controller has no haptics.
  GCDeviceHaptics haptics() const;
};

#endif  // STANDIN_MAC_GAME_CONTROLLER_GC_CONTROLLER_H_
