/*
 * Adds one mixer to the given provider and sets the placeholder's four colours in it, picking each
 * value by whether the key's mode is dark; a key in any other mode gets the light values.
 */
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_colors.h"

void AddSharedPinnedTabDummyViewColorMixer(ui::ColorProvider* provider,
                                           const ui::ColorProviderKey& key) {
  const bool dark = key.color_mode == ui::ColorProviderKey::ColorMode::kDark;
  ui::ColorMixer& mixer = provider->AddMixer();
  mixer.Set(kColorSharedPinnedTabDummyViewBackground,
            dark ? SkColorSetARGB(0xFF, 0x0D, 0x12, 0x14) : SK_ColorWHITE);
  // The light title is the same 0D1214 that the dark background uses above.
  mixer.Set(kColorSharedPinnedTabDummyViewTitle,
            dark ? SkColorSetARGB(0xFF, 0xF3, 0xF5, 0xF7)
                 : SkColorSetARGB(0xFF, 0x0D, 0x12, 0x14));
  mixer.Set(kColorSharedPinnedTabDummyViewDescription,
            dark ? SkColorSetARGB(0xFF, 0xBE, 0xCA, 0xD0)
                 : SkColorSetARGB(0xFF, 0x3F, 0x4E, 0x55));
  // The frame shows the page through a 40% line.
  mixer.Set(kColorSharedPinnedTabDummyViewThumbnailBorder,
            dark ? SkColorSetARGB(102, 0x68, 0x7B, 0x85)
                 : SkColorSetARGB(102, 0xA1, 0xB2, 0xBA));
}
