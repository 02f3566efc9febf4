// The picture-in-picture video window with the system's look and keys: the
// system's close, previous and next icons (and the platform's older
// minimize icon); the top row placed from the top right corner; the centre
// row of media and call controls as one centred row of 40 by 40 buttons;
// and the left and right arrows seeking 10 seconds whatever the window
// shows.
//
//   VideoOverlayWindowViews::SetFactory(&CreatePelvaVideoOverlayWindow);
//   auto window = VideoOverlayWindowViews::Create(controller);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_OVERLAY_PELVA_VIDEO_OVERLAY_WINDOW_VIEWS_H_
#define BROWSER_UI_VIEWS_OVERLAY_PELVA_VIDEO_OVERLAY_WINDOW_VIEWS_H_

#include <memory>

#include "base/time/time.h"
#include "chrome/browser/ui/views/overlay/video_overlay_window_views.h"

class PelvaVideoOverlayWindowViews : public VideoOverlayWindowViews {
 public:
  // The close and minimize icons' size.
  static constexpr int kTopIconSize = 20;
  // The top row keeps this far from the window's top and right edges, and
  // its icons this far apart.
  static constexpr int kTopRowSpacing = 16;
  // The centre row's buttons, the space between them, and the size their
  // icon is drawn for (8 less: a 24-pixel icon).
  static constexpr int kCentreButtonSize = 40;
  static constexpr int kCentreButtonGap = 16;
  static constexpr int kCentreIconSizeOverride = 32;
  // What the arrow keys seek by.
  static constexpr base::TimeDelta kArrowSeekStep = base::Seconds(10);

  explicit PelvaVideoOverlayWindowViews(
      content::VideoPictureInPictureWindowController* controller);
  PelvaVideoOverlayWindowViews(const PelvaVideoOverlayWindowViews&) = delete;
  PelvaVideoOverlayWindowViews& operator=(const PelvaVideoOverlayWindowViews&) =
      delete;
  ~PelvaVideoOverlayWindowViews() override;

  // VideoOverlayWindowViews:
  void OnKeyEvent(ui::KeyEvent* event) override;
  void OnUpdateControlsBounds() override;

 protected:
  // VideoOverlayWindowViews:
  void SetUpViews() override;

 private:
  // The close, back-to-tab and minimize buttons that are shown, each sized
  // to a 20-pixel icon plus its insets, from the top right corner leftwards.
  void LayOutTopRow();
  void LayOutCentreRow();
};

// The window factory the system installs.
std::unique_ptr<VideoOverlayWindowViews> CreatePelvaVideoOverlayWindow(
    content::VideoPictureInPictureWindowController* controller);

#endif  // BROWSER_UI_VIEWS_OVERLAY_PELVA_VIDEO_OVERLAY_WINDOW_VIEWS_H_
