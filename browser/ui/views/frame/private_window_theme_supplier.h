// The fixed theme of private and guest windows: a deep violet toolbar and
// omnibox with white text, added over the provider's other mixers. The frame
// of such a window puts it in its colour-provider key.
//
//   key.custom_theme = base::MakeRefCounted<PrivateWindowThemeSupplier>();
//
// Threading: immutable; any thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PRIVATE_WINDOW_THEME_SUPPLIER_H_
#define BROWSER_UI_VIEWS_FRAME_PRIVATE_WINDOW_THEME_SUPPLIER_H_

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_provider.h"

class PrivateWindowThemeSupplier
    : public ui::ColorProviderKey::ThemeInitializerSupplier {
 public:
  // The toolbar's and the omnibox's background.
  static constexpr SkColor kBackground = SkColorSetARGB(0xFF, 0x13, 0x05, 0x2A);

  PrivateWindowThemeSupplier() = default;
  PrivateWindowThemeSupplier(const PrivateWindowThemeSupplier&) = delete;
  PrivateWindowThemeSupplier& operator=(const PrivateWindowThemeSupplier&) =
      delete;

  // ui::ColorProviderKey::ThemeInitializerSupplier:
  void AddColorMixers(ui::ColorProvider* provider,
                      const ui::ColorProviderKey& key) const override;

 private:
  ~PrivateWindowThemeSupplier() override = default;
};

#endif  // BROWSER_UI_VIEWS_FRAME_PRIVATE_WINDOW_THEME_SUPPLIER_H_
