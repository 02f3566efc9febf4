// The Palisar button's image: the platform's icon-with-badge image with the
// system's badge. The badge is a rounded box 12 high near the icon's top
// right, at least 12 wide and as wide as its text needs, whose width keeps
// the parity of the icon's so that it sits centred on the same pixel grid;
// its text's font shrinks until the text fits. In dot mode an empty text
// still shows a 12-by-12 dot.
//
//   auto source = std::make_unique<PelvaBadgeImageSource>(
//       gfx::Size(28, 28), /*dot_mode=*/false, /*custom_graphic_size=*/18,
//       /*horizontal_adjustment=*/-2);
//   source->SetBadge(std::make_unique<IconWithBadgeImageSource::Badge>(
//       "3", SK_ColorWHITE, background));
//   source->Draw(&canvas);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_BADGE_IMAGE_SOURCE_H_
#define BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_BADGE_IMAGE_SOURCE_H_

#include <optional>

#include "chrome/browser/ui/extensions/icon_with_badge_image_source.h"

class PelvaBadgeImageSource : public IconWithBadgeImageSource {
 public:
  // The badge's fixed geometry.
  static constexpr int kBadgeHeight = 12;
  static constexpr int kBadgeMinWidth = 12;
  static constexpr int kBadgeRadius = 5;
  static constexpr int kBadgeTop = 2;
  // The badge starts this far left of the icon's right edge.
  static constexpr int kBadgeRightOffset = 16;
  static constexpr int kMaxTextHeight = 10;

  PelvaBadgeImageSource(const gfx::Size& size,
                        bool dot_mode,
                        int custom_graphic_size,
                        int horizontal_adjustment);
  // As above, drawing with the colours `get_color_provider` yields.
  PelvaBadgeImageSource(const gfx::Size& size,
                        GetColorProviderCallback get_color_provider,
                        bool dot_mode,
                        int custom_graphic_size,
                        int horizontal_adjustment);
  ~PelvaBadgeImageSource() override;

  // IconWithBadgeImageSource:
  void PaintBadge(gfx::Canvas* canvas) override;
  void PaintBadgeBackground(const gfx::Rect& rect,
                            gfx::Canvas* canvas) override;
  gfx::Rect GetIconAreaRect() const override;
  std::optional<int> GetCustomGraphicSize() override;
  std::optional<int> GetCustomGraphicXOffset() override;
  std::optional<int> GetCustomGraphicYOffset() override;

 private:
  const bool dot_mode_;
  const int custom_graphic_size_;
  const int horizontal_adjustment_;
};

#endif  // BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_BADGE_IMAGE_SOURCE_H_
