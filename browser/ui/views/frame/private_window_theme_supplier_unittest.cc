/*
 * Checks that the theme's colours override an earlier mixer and resolve to the expected values.
 */
#include "browser/ui/views/frame/private_window_theme_supplier.h"

#include <gtest/gtest.h>

#include "base/memory/scoped_refptr.h"
#include "chrome/browser/ui/color/chrome_color_id.h"

namespace {

TEST(PrivateWindowThemeSupplierTest, SetsTheToolbarAndOmniboxColours) {
  ui::ColorProvider provider;
  // What the theme sets wins over the mixers below it.
  provider.AddMixer().Set(kColorOmniboxText, SK_ColorBLACK);
  base::MakeRefCounted<PrivateWindowThemeSupplier>()->AddColorMixers(
      &provider, ui::ColorProviderKey());
  // Literal colours, so a change in the blending shows up. In the last row red 19 moves 41/255 of
  // the way to 255, giving about 57, or 0x39.
  const struct {
    ui::ColorId id;
    SkColor color;
  } kCases[] = {
      {1579, 0xFF13052A}, {1580, 0xFF13052A}, {1043, 0xFFFFFFFF},
      {1001, 0xFF13052A}, {1002, 0xFF2B1E40}, {1004, 0xFF392D4C},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(provider.GetColor(c.id), c.color) << "id " << c.id;
  }
}

}  // namespace
