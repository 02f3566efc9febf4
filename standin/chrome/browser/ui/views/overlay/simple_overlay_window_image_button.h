// A picture-in-picture button that draws one vector icon in the window's
// foreground colour, sized from the button: the icon is 8 smaller than the
// button's width, or than the icon-size override when one is set (never
// below 0). The icon may be replaced; the image is built anew each time it
// is asked for, so it always shows the current icon at the current size.
//
//   auto* replay = holder->AddChildView(
//       std::make_unique<SimpleOverlayWindowImageButton>(
//           views::Button::PressedCallback(), kReplayIcon, u"Replay"));
//   replay->SetIconSizeOverride(32);  // a 24-pixel icon in any width
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_SIMPLE_OVERLAY_WINDOW_IMAGE_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_SIMPLE_OVERLAY_WINDOW_IMAGE_BUTTON_H_

#include <optional>
#include <string>

#include "chrome/browser/ui/views/overlay/overlay_window_image_button.h"
#include "ui/gfx/vector_icon_types.h"

class SimpleOverlayWindowImageButton : public OverlayWindowImageButton {
  VIEWS_METADATA("SimpleOverlayWindowImageButton", OverlayWindowImageButton)

 public:
  // `icon` is a constant that outlives the button.
  SimpleOverlayWindowImageButton(PressedCallback callback,
                                 const gfx::VectorIcon& icon,
                                 std::u16string label);
  ~SimpleOverlayWindowImageButton() override;

  // `icon` is a constant that outlives the button.
  void SetIcon(const gfx::VectorIcon& icon);
  const gfx::VectorIcon& icon() const { return *icon_; }

  // Takes the place of the button's width in the icon's size; none clears.
  void SetIconSizeOverride(std::optional<int> size);
  int GetIconSize() const;

  // views::ImageButton: the icon in the window's foreground colour at
  // GetIconSize(), in every state.
  ui::ImageModel GetImageModel(ButtonState state) const override;

 private:
  const gfx::VectorIcon* icon_;
  std::optional<int> icon_size_override_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_SIMPLE_OVERLAY_WINDOW_IMAGE_BUTTON_H_
