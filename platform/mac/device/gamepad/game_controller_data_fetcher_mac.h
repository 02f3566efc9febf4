// How the GameController-framework fetcher treats a controller: which
// controllers it serves (from macOS 10.15 by product category; below every
// controller with an extended gamepad profile) and, from 11.0, the haptic
// engines of the localities a controller supports (none below).
//
//   if (device::ClassifyGameController(pad) ==
//       device::GameControllerClass::kHandled) ...
//
// Threading: the gamepad polling thread.

#ifndef PLATFORM_MAC_DEVICE_GAMEPAD_GAME_CONTROLLER_DATA_FETCHER_MAC_H_
#define PLATFORM_MAC_DEVICE_GAMEPAD_GAME_CONTROLLER_DATA_FETCHER_MAC_H_

#include <string>
#include <vector>

#include "mac/game_controller/gc_controller.h"

namespace device {

enum class GameControllerClass {
  kHandled = 0,
  kNotAGamepad = 1,
  kSwitch = 2,
  kXboxOne = 3,
  kPlayStation = 4,
  kHid = 5,
};

GameControllerClass ClassifyGameController(const GCController& controller);
std::vector<std::string> CreateHapticEngines(const GCController& controller);

}  // namespace device

#endif  // PLATFORM_MAC_DEVICE_GAMEPAD_GAME_CONTROLLER_DATA_FETCHER_MAC_H_
