// The platform's image of a toolbar action: an icon of a given size with an
// optional badge (a short text on a coloured background) painted over it.
// The stand-in draws no icon; Draw() paints the badge through the hooks
// that a subclass gives the badge's own painting and the icon's placement.
//
//   auto source = std::make_unique<MyBadgeSource>(gfx::Size(28, 28));
//   source->SetBadge(std::make_unique<IconWithBadgeImageSource::Badge>(
//       "3", SK_ColorWHITE, SK_ColorRED));
//   source->Draw(&canvas);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_EXTENSIONS_ICON_WITH_BADGE_IMAGE_SOURCE_H_
#define STANDIN_CHROME_BROWSER_UI_EXTENSIONS_ICON_WITH_BADGE_IMAGE_SOURCE_H_

#include <memory>
#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/image/image_skia.h"

namespace ui {
class ColorProvider;
}

class IconWithBadgeImageSource : public gfx::ImageSkiaSource {
 public:
  // The badge's text (UTF-8) and colours.
  struct Badge {
    Badge(std::string text, SkColor text_color, SkColor background_color)
        : text(std::move(text)),
          text_color(text_color),
          background_color(background_color) {}
    std::string text;
    SkColor text_color;
    SkColor background_color;
  };

  explicit IconWithBadgeImageSource(const gfx::Size& size);
  IconWithBadgeImageSource(const IconWithBadgeImageSource&) = delete;
  IconWithBadgeImageSource& operator=(const IconWithBadgeImageSource&) = delete;
  ~IconWithBadgeImageSource() override;

  // Null: no badge.
  void SetBadge(std::unique_ptr<Badge> badge);
  const Badge* badge() const { return badge_.get(); }
  const gfx::Size& size() const { return size_; }

  // Paints the badge over the icon.
  void Draw(gfx::Canvas* canvas);

  // The badge over the icon; the stand-in's own paints nothing.
  virtual void PaintBadge(gfx::Canvas* canvas);
  // The badge's background in `rect`; the stand-in's own paints nothing.
  virtual void PaintBadgeBackground(const gfx::Rect& rect,
                                    gfx::Canvas* canvas);
  // Where the icon is drawn: the whole image.
  virtual gfx::Rect GetIconAreaRect() const;
  // A square size and offsets of the icon within its area, in place of the
  // platform's; none by default.
  virtual std::optional<int> GetCustomGraphicSize();
  virtual std::optional<int> GetCustomGraphicXOffset();
  virtual std::optional<int> GetCustomGraphicYOffset();

 private:
  const gfx::Size size_;
  std::unique_ptr<Badge> badge_;

  // The icon under the badge, and where the drawing's colours come from.
 public:
  using GetColorProviderCallback =
      base::RepeatingCallback<const ui::ColorProvider*()>;
  IconWithBadgeImageSource(const gfx::Size& size,
                           GetColorProviderCallback get_color_provider);
  void SetIcon(const gfx::ImageSkia& icon) { icon_ = icon; }
  const gfx::ImageSkia& icon() const { return icon_; }
  // Null for a source made without one.
  const ui::ColorProvider* GetColorProvider() const;

 private:
  gfx::ImageSkia icon_;
  GetColorProviderCallback get_color_provider_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_EXTENSIONS_ICON_WITH_BADGE_IMAGE_SOURCE_H_
