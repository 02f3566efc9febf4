// The image buttons of a picture-in-picture window: the close, back-to-tab
// and minimize buttons of its top row, and the play/pause, microphone,
// camera and hang-up buttons of its centre row. Each draws one image that
// its window gives it.
//
//   auto* close = holder->AddChildView(std::make_unique<CloseImageButton>());
//   close->SetImageModel(views::Button::STATE_NORMAL, image);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_OVERLAY_WINDOW_IMAGE_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_OVERLAY_WINDOW_IMAGE_BUTTON_H_

#include "ui/views/controls/button/image_button.h"

class OverlayWindowImageButton : public views::ImageButton {
  VIEWS_METADATA("OverlayWindowImageButton", views::ImageButton)

 public:
  using views::ImageButton::ImageButton;
};

class CloseImageButton : public OverlayWindowImageButton {
  VIEWS_METADATA("CloseImageButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class BackToTabImageButton : public OverlayWindowImageButton {
  VIEWS_METADATA("BackToTabImageButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class OverlayWindowMinimizeButton : public OverlayWindowImageButton {
  VIEWS_METADATA("OverlayWindowMinimizeButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class PlaybackImageButton : public OverlayWindowImageButton {
  VIEWS_METADATA("PlaybackImageButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class ToggleMicrophoneButton : public OverlayWindowImageButton {
  VIEWS_METADATA("ToggleMicrophoneButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class ToggleCameraButton : public OverlayWindowImageButton {
  VIEWS_METADATA("ToggleCameraButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

class HangUpButton : public OverlayWindowImageButton {
  VIEWS_METADATA("HangUpButton", OverlayWindowImageButton)

 public:
  using OverlayWindowImageButton::OverlayWindowImageButton;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_OVERLAY_WINDOW_IMAGE_BUTTON_H_
