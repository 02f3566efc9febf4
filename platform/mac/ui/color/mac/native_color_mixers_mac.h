// Reading the system's colours under a named appearance: the native colour
// mixers pick the appearance from the colour provider's key, and the loader
// of the system colours that renderers read fills the colours of the light
// and then of the dark appearance. From macOS 11.0 a block runs through the
// appearance's own drawing call; below, the appearance is made current
// around the block and the one before is made current again.
//
//   ui::PerformWithAppearance(ui::AppearanceNameForKey(key), [&] { Read(); });
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_COLOR_MAC_NATIVE_COLOR_MIXERS_MAC_H_
#define PLATFORM_MAC_UI_COLOR_MAC_NATIVE_COLOR_MIXERS_MAC_H_

#include <functional>
#include <string>

namespace ui {

struct ColorProviderKey {
  enum class ColorMode { kLight = 0, kDark = 1 };
  enum class ContrastMode { kNormal = 0, kHigh = 1 };
  ColorMode color_mode = ColorMode::kLight;
  ContrastMode contrast_mode = ContrastMode::kNormal;
};

std::string AppearanceNameForKey(const ColorProviderKey& key);

// Runs `block` once, synchronously, with the appearance `name` current.
void PerformWithAppearance(const std::string& name,
                           const std::function<void()>& block);

// Runs `fill` under the light appearance, then under the dark one, with the
// appearance's name.
void LoadSystemColors(const std::function<void(const std::string&)>& fill);

}  // namespace ui

#endif  // PLATFORM_MAC_UI_COLOR_MAC_NATIVE_COLOR_MIXERS_MAC_H_
