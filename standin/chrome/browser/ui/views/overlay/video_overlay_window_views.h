// The floating window of a picture-in-picture video: a frameless widget
// with a top row of window buttons (close, back to tab, minimize when the
// page offers it) and a centre row of media controls (previous track,
// replay 10 s, play/pause, forward 10 s, next track, microphone, camera,
// hang up), shown as the page offers them. It places its controls on every
// resize; space toggles play and pause, and the arrow keys seek while the
// replay and forward buttons are shown.
//
//   std::unique_ptr<VideoOverlayWindowViews> window =
//       VideoOverlayWindowViews::Create(&controller);
//   window->SetSize(gfx::Size(400, 300));  // lays the controls out again
//
// The embedder may install a factory that builds a subclass; Create() then
// goes on with it as with this class. The controller outlives the window.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_VIDEO_OVERLAY_WINDOW_VIEWS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_VIDEO_OVERLAY_WINDOW_VIEWS_H_

#include <memory>

#include "base/time/time.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace content {
class VideoPictureInPictureWindowController;
}

class BackToTabImageButton;
class CloseImageButton;
class HangUpButton;
class OverlayWindowMinimizeButton;
class PlaybackImageButton;
class SimpleOverlayWindowImageButton;
class ToggleCameraButton;
class ToggleMicrophoneButton;

class VideoOverlayWindowViews : public views::Widget,
                                public views::WidgetObserver {
 public:
  // The widget's name.
  static constexpr char kWindowName[] = "PictureInPictureWindow";
  // What the arrow keys and the 10-second buttons seek by.
  static constexpr base::TimeDelta kSeekStep = base::Seconds(10);
  // Narrower windows hide the replay and forward buttons.
  static constexpr int kMinWidthForSeekButtons = 200;
  // The size a new window takes.
  static constexpr gfx::Size kDefaultSize{400, 225};

  using Factory = std::unique_ptr<VideoOverlayWindowViews> (*)(
      content::VideoPictureInPictureWindowController* controller);
  // Null restores this class.
  static void SetFactory(Factory factory);

  // Builds the window (through the factory when one is installed), gives
  // it its bounds, sets up its views and initialises it as a frameless
  // widget named kWindowName, shown inactive.
  static std::unique_ptr<VideoOverlayWindowViews> Create(
      content::VideoPictureInPictureWindowController* controller);

  explicit VideoOverlayWindowViews(
      content::VideoPictureInPictureWindowController* controller);
  ~VideoOverlayWindowViews() override;

  content::VideoPictureInPictureWindowController* controller() const {
    return controller_;
  }

  // views::Widget: space toggles play and pause; the left and right arrows
  // seek while the replay (left) or forward (right) button is shown; other
  // keys as any widget.
  void OnKeyEvent(ui::KeyEvent* event) override;

  // Shows the controls the page offers, as far as the window's width
  // allows. The close button is left as it is.
  void UpdateControlsVisibility();
  // Places the visible controls for the window's size.
  virtual void OnUpdateControlsBounds();

  // The controls, once the views are set up. The minimize button is null
  // for a window without one.
  CloseImageButton* close_button() const { return close_button_; }
  BackToTabImageButton* back_to_tab_button() const {
    return back_to_tab_button_;
  }
  OverlayWindowMinimizeButton* minimize_button() const {
    return minimize_button_;
  }
  SimpleOverlayWindowImageButton* previous_track_button() const {
    return previous_track_button_;
  }
  SimpleOverlayWindowImageButton* next_track_button() const {
    return next_track_button_;
  }
  SimpleOverlayWindowImageButton* replay_10_seconds_button() const {
    return replay_10_seconds_button_;
  }
  PlaybackImageButton* play_pause_button() const { return play_pause_button_; }
  SimpleOverlayWindowImageButton* forward_10_seconds_button() const {
    return forward_10_seconds_button_;
  }
  ToggleMicrophoneButton* toggle_microphone_button() const {
    return toggle_microphone_button_;
  }
  ToggleCameraButton* toggle_camera_button() const {
    return toggle_camera_button_;
  }
  HangUpButton* hang_up_button() const { return hang_up_button_; }

 protected:
  // Creates the contents view and every control in it.
  // REQUIRES: the widget is initialised; runs once.
  virtual void SetUpViews();

 private:
  // views::WidgetObserver: a resize shows and places the controls anew.
  void OnWidgetBoundsChanged(views::Widget* widget,
                             const gfx::Rect& new_bounds) override;
  // Seeks by `step` from the media's position, kept within the media.
  void SeekBy(base::TimeDelta step);

  static Factory factory_;

  content::VideoPictureInPictureWindowController* const controller_;

  CloseImageButton* close_button_ = nullptr;
  BackToTabImageButton* back_to_tab_button_ = nullptr;
  OverlayWindowMinimizeButton* minimize_button_ = nullptr;
  SimpleOverlayWindowImageButton* previous_track_button_ = nullptr;
  SimpleOverlayWindowImageButton* next_track_button_ = nullptr;
  SimpleOverlayWindowImageButton* replay_10_seconds_button_ = nullptr;
  PlaybackImageButton* play_pause_button_ = nullptr;
  SimpleOverlayWindowImageButton* forward_10_seconds_button_ = nullptr;
  ToggleMicrophoneButton* toggle_microphone_button_ = nullptr;
  ToggleCameraButton* toggle_camera_button_ = nullptr;
  HangUpButton* hang_up_button_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_OVERLAY_VIDEO_OVERLAY_WINDOW_VIEWS_H_
