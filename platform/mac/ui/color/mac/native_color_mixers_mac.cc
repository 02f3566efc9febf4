/*
 * Maps a colour key to one of four appearance names and runs callbacks with a named appearance in
 * force.
 */
#include "platform/mac/ui/color/mac/native_color_mixers_mac.h"

#include <optional>

#include "mac/app_kit/ns_appearance.h"
#include "platform/mac/base/mac/mac_util.h"

namespace ui {

std::string AppearanceNameForKey(const ColorProviderKey& key) {
  const bool dark = key.color_mode == ColorProviderKey::ColorMode::kDark;
  if (key.contrast_mode == ColorProviderKey::ContrastMode::kHigh) {
    return dark ? kNSAppearanceNameAccessibilityHighContrastDarkAqua
                : kNSAppearanceNameAccessibilityHighContrastAqua;
  }
  return dark ? kNSAppearanceNameDarkAqua : kNSAppearanceNameAqua;
}

void PerformWithAppearance(const std::string& name,
                           const std::function<void()>& block) {
  NSAppearance appearance(name);
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    appearance.performAsCurrentDrawingAppearance(block);
    return;
  }
  // Nullopt when no appearance was set; it is put back as it was, so a nested call gives its
  // caller's appearance back.
  std::optional<std::string> saved = NSAppearance::currentAppearance();
  NSAppearance::setCurrentAppearance(appearance.name());
  block();
  NSAppearance::setCurrentAppearance(std::move(saved));
}

void LoadSystemColors(const std::function<void(const std::string&)>& fill) {
  for (const char* name : {kNSAppearanceNameAqua, kNSAppearanceNameDarkAqua}) {
    // The lambda can capture by reference because the block has finished before
    // PerformWithAppearance returns.
    PerformWithAppearance(name, [&] { fill(name); });
  }
}

}  // namespace ui
