/*
 * Adds one mixer that gives the toolbar and omnibox fixed colours, whatever the key says.
 */
#include "browser/ui/views/frame/private_window_theme_supplier.h"

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/gfx/color_utils.h"

void PrivateWindowThemeSupplier::AddColorMixers(
    ui::ColorProvider* provider,
    const ui::ColorProviderKey& key) const {
  ui::ColorMixer& mixer = provider->AddMixer();
  mixer.Set(kColorToolbarBackgroundSubtleEmphasis, kBackground);
  mixer.Set(kColorToolbarBackgroundSubtleEmphasisHovered, kBackground);
  mixer.Set(kColorOmniboxText, SK_ColorWHITE);
  // A blend of 0 leaves the colour as it is, so the results list matches the toolbar.
  mixer.Set(kColorOmniboxResultsBackground,
            color_utils::BlendTowardMaxContrast(kBackground, 0));
  // Moves each channel 26/255 of the way to white: red 0x13 (19) becomes about 43, or 0x2B.
  mixer.Set(kColorOmniboxResultsBackgroundHovered,
            color_utils::BlendTowardMaxContrast(kBackground, 26));
  mixer.Set(kColorOmniboxResultsBackgroundSelected,
            color_utils::BlendTowardMaxContrast(kBackground, 41));
}
