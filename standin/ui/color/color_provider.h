// Resolves colour ids to ARGB colours. A provider is made for one colour
// mode from mixers added in order; a later mixer's colour for an id wins
// over an earlier one's. An id that no mixer sets resolves to the
// placeholder colour, which is also what a view without a provider paints.
//
//   ui::ColorProvider provider;
//   ui::AddUiColorMixer(&provider, ui::ColorProviderKey());
//   provider.GetColor(ui::kColorSeparator);
//
// Copyable: no. Threading: the UI thread.

#ifndef STANDIN_UI_COLOR_COLOR_PROVIDER_H_
#define STANDIN_UI_COLOR_COLOR_PROVIDER_H_

#include <deque>
#include <map>
#include <optional>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"

namespace ui {

// The colour a view paints when it has no provider or an id is unknown:
// loud on purpose, so that a missed colour shows.
inline constexpr SkColor kPlaceholderColor =
    SkColorSetARGB(0xFF, 0xFE, 0, 0xFE);

// What a provider is made for.
class ColorProvider;

struct ColorProviderKey {
  enum class ColorMode { kLight, kDark };
  ColorMode color_mode = ColorMode::kLight;

  // Where the user's colour comes from; grayscale drains the accent.
  enum class UserColorSource { kBaseline, kGrayscale, kAccent };
  // A theme that adds its own mixers to the provider made for the key.
  class ThemeInitializerSupplier
      : public base::RefCountedThreadSafe<ThemeInitializerSupplier> {
   public:
    virtual void AddColorMixers(ColorProvider* provider,
                                const ColorProviderKey& key) const = 0;

   protected:
    friend class base::RefCountedThreadSafe<ThemeInitializerSupplier>;
    virtual ~ThemeInitializerSupplier() = default;
  };
  UserColorSource user_color_source = UserColorSource::kAccent;
  // Null: no custom theme.
  scoped_refptr<ThemeInitializerSupplier> custom_theme;
};

// One layer of colours.
class ColorMixer {
 public:
  ColorMixer();
  ColorMixer(ColorMixer&&);
  ColorMixer& operator=(ColorMixer&&);
  ~ColorMixer();

  void Set(ColorId id, SkColor color) { colors_[id] = color; }
  std::optional<SkColor> Get(ColorId id) const;

 private:
  std::map<ColorId, SkColor> colors_;
};

class ColorProvider {
 public:
  ColorProvider();
  ColorProvider(const ColorProvider&) = delete;
  ColorProvider& operator=(const ColorProvider&) = delete;
  ~ColorProvider();

  // A mixer above those added before. The reference lives as long as the
  // provider.
  ColorMixer& AddMixer();

  // The topmost mixer's colour for `id`; kPlaceholderColor when none has
  // one.
  SkColor GetColor(ColorId id) const;

 private:
  // A deque keeps the references AddMixer handed out valid.
  std::deque<ColorMixer> mixers_;
};

// The native UI's colours for `key`'s mode, as one mixer.
void AddUiColorMixer(ColorProvider* provider, const ColorProviderKey& key);

}  // namespace ui

#endif  // STANDIN_UI_COLOR_COLOR_PROVIDER_H_
