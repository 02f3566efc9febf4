/*
 * Adds one mixer with the toolbar button icon colours, active and inactive, in shades picked by
 * the key's colour mode.
 */
#include "chrome/browser/ui/color/chrome_color_mixer.h"

#include "base/check.h"
#include "chrome/browser/ui/color/chrome_color_id.h"

void AddChromeColorMixer(ui::ColorProvider* provider,
                         const ui::ColorProviderKey& key) {
  CHECK(provider);
  // Any mode other than kDark gets the light values.
  const bool dark = key.color_mode == ui::ColorProviderKey::ColorMode::kDark;
  ui::ColorMixer& mixer = provider->AddMixer();
  mixer.Set(kColorToolbarButtonIcon,
            dark ? SkColorSetARGB(0xFF, 0xC7, 0xC7, 0xC7)
                 : SkColorSetARGB(0xFF, 0x47, 0x47, 0x47));
  // Alpha 0x61 is 97 of 255, about 38% opaque.
  mixer.Set(kColorToolbarButtonIconInactive,
            dark ? SkColorSetARGB(0x61, 0xE3, 0xE3, 0xE3)
                 : SkColorSetARGB(0x61, 0x1F, 0x1F, 0x1F));
}
