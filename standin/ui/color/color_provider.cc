/*
 * Resolves colour ids through a stack of mixers, each a map from id to colour. Lookup walks from
 * the newest mixer down until one has the id, so the order of AddMixer calls decides which colour
 * wins.
 */
#include "ui/color/color_provider.h"

#include "base/check.h"

namespace ui {

ColorMixer::ColorMixer() = default;
ColorMixer::ColorMixer(ColorMixer&&) = default;
ColorMixer& ColorMixer::operator=(ColorMixer&&) = default;
ColorMixer::~ColorMixer() = default;

std::optional<SkColor> ColorMixer::Get(ColorId id) const {
  auto it = colors_.find(id);
  if (it == colors_.end()) {
    return std::nullopt;
  }
  return it->second;
}

ColorProvider::ColorProvider() = default;
ColorProvider::~ColorProvider() = default;

ColorMixer& ColorProvider::AddMixer() {
  return mixers_.emplace_back();
}

SkColor ColorProvider::GetColor(ColorId id) const {
  for (auto it = mixers_.rbegin(); it != mixers_.rend(); ++it) {
    // This tests the optional, not the colour: a mixer that sets transparent (0) still wins over
    // those below.
    if (std::optional<SkColor> color = it->Get(id)) {
      return *color;
    }
  }
  return kPlaceholderColor;
}

void AddUiColorMixer(ColorProvider* provider, const ColorProviderKey& key) {
  CHECK(provider);
  const bool dark = key.color_mode == ColorProviderKey::ColorMode::kDark;
  ColorMixer& mixer = provider->AddMixer();
  mixer.Set(kColorSeparator, dark ? SkColorSetARGB(0xFF, 0x5F, 0x63, 0x68)
                                  : SkColorSetARGB(0xFF, 0xC7, 0xC7, 0xC7));
  // Only the alpha depends on the mode: 0x66 is 40 percent black, 0x3D about 24.
  mixer.Set(kColorBubbleBorderShadowLarge,
            SkColorSetARGB(dark ? 0x66 : 0x3D, 0, 0, 0));
}

}  // namespace ui
