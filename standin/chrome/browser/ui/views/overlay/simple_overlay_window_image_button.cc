/*
 * Draws a button's vector icon by computing the image on request from the stored icon and size, so
 * the setters only store a value and schedule a repaint.
 */
#include "chrome/browser/ui/views/overlay/simple_overlay_window_image_button.h"

#include <algorithm>
#include <utility>

#include "chrome/browser/ui/color/chrome_color_id.h"

namespace {

// The icon leaves this much of the button's size around it.
constexpr int kIconPadding = 8;

}  // namespace

SimpleOverlayWindowImageButton::SimpleOverlayWindowImageButton(
    PressedCallback callback,
    const gfx::VectorIcon& icon,
    std::u16string label)
    : OverlayWindowImageButton(std::move(callback)), icon_(&icon) {
  // The label is used twice, so the move has to come second.
  SetAccessibleName(label);
  SetTooltipText(std::move(label));
}

SimpleOverlayWindowImageButton::~SimpleOverlayWindowImageButton() = default;

void SimpleOverlayWindowImageButton::SetIcon(const gfx::VectorIcon& icon) {
  icon_ = &icon;
  SchedulePaint();
}

void SimpleOverlayWindowImageButton::SetIconSizeOverride(
    std::optional<int> size) {
  icon_size_override_ = size;
  SchedulePaint();
}

int SimpleOverlayWindowImageButton::GetIconSize() const {
  // A width of 48 gives an icon of 40, and a width of 5 gives 0 rather than -3. An override
  // replaces the width before the padding is taken off, and an override of 0 still counts as set.
  return std::max(icon_size_override_.value_or(width()) - kIconPadding, 0);
}

ui::ImageModel SimpleOverlayWindowImageButton::GetImageModel(
    ButtonState state) const {
  return ui::ImageModel::FromVectorIcon(*icon_, kColorPipWindowForeground,
                                        GetIconSize());
}
