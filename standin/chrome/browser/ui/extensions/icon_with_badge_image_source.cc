/*
 * Turns Draw() into a call of the virtual PaintBadge(), whose body here is empty, so only a
 * subclass's override puts anything on the canvas.
 */
#include "chrome/browser/ui/extensions/icon_with_badge_image_source.h"

#include <utility>

IconWithBadgeImageSource::IconWithBadgeImageSource(const gfx::Size& size)
    : size_(size) {}

IconWithBadgeImageSource::~IconWithBadgeImageSource() = default;

// The previous badge is destroyed here, so a pointer got earlier from badge() must not be used
// afterwards.
void IconWithBadgeImageSource::SetBadge(std::unique_ptr<Badge> badge) {
  badge_ = std::move(badge);
}

void IconWithBadgeImageSource::Draw(gfx::Canvas* canvas) {
  PaintBadge(canvas);
}

void IconWithBadgeImageSource::PaintBadge(gfx::Canvas* canvas) {}

void IconWithBadgeImageSource::PaintBadgeBackground(const gfx::Rect& rect,
                                                    gfx::Canvas* canvas) {}

gfx::Rect IconWithBadgeImageSource::GetIconAreaRect() const {
  return gfx::Rect(size_);
}

std::optional<int> IconWithBadgeImageSource::GetCustomGraphicSize() {
  return std::nullopt;
}

std::optional<int> IconWithBadgeImageSource::GetCustomGraphicXOffset() {
  return std::nullopt;
}

std::optional<int> IconWithBadgeImageSource::GetCustomGraphicYOffset() {
  return std::nullopt;
}

IconWithBadgeImageSource::IconWithBadgeImageSource(
    const gfx::Size& size,
    GetColorProviderCallback get_color_provider)
    : size_(size), get_color_provider_(std::move(get_color_provider)) {}

// A source made with the size-only constructor holds a null callback, which must not be run, hence
// the test. The provider is asked for on each call and not cached.
const ui::ColorProvider* IconWithBadgeImageSource::GetColorProvider() const {
  return get_color_provider_ ? get_color_provider_.Run() : nullptr;
}
