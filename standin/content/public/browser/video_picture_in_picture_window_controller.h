// The page's side of a picture-in-picture video window: where its media
// stands, which of the window's optional controls the page offers, and
// what the window asks of it (play or pause, seek). Stood in as a plain
// model: tests set the position and the controls and read what was asked.
//
//   controller.SetMediaPosition(
//       content::MediaPosition{base::Seconds(55), base::Seconds(60)});
//   ...  // the window seeks
//   controller.seeks();  // {60 s}
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_VIDEO_PICTURE_IN_PICTURE_WINDOW_CONTROLLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_VIDEO_PICTURE_IN_PICTURE_WINDOW_CONTROLLER_H_

#include <optional>
#include <vector>

#include "base/time/time.h"

namespace content {

// Where the media stands. A live stream's duration is TimeDelta::Max();
// the page may report any value, negative or past the end included.
struct MediaPosition {
  base::TimeDelta position;
  base::TimeDelta duration;
};

class VideoPictureInPictureWindowController {
 public:
  // The window's controls that exist only when the page offers them.
  struct Controls {
    bool minimize = false;
    bool back_to_tab = true;
    bool seek = true;
    bool previous_track = false;
    bool next_track = false;
    bool microphone = false;
    bool camera = false;
    bool hang_up = false;
  };

  VideoPictureInPictureWindowController() = default;
  VideoPictureInPictureWindowController(
      const VideoPictureInPictureWindowController&) = delete;
  VideoPictureInPictureWindowController& operator=(
      const VideoPictureInPictureWindowController&) = delete;
  virtual ~VideoPictureInPictureWindowController() = default;

  // None until the page reports one.
  const std::optional<MediaPosition>& GetMediaPosition() const {
    return position_;
  }
  void SetMediaPosition(std::optional<MediaPosition> position) {
    position_ = position;
  }

  const Controls& controls() const { return controls_; }
  void set_controls(const Controls& controls) { controls_ = controls; }

  // Asks the page to move its media to `time`; recorded in order.
  virtual void SeekTo(base::TimeDelta time) { seeks_.push_back(time); }
  // Plays paused media or pauses playing media; whether it now plays.
  virtual bool TogglePlayPause() {
    playing_ = !playing_;
    return playing_;
  }

  const std::vector<base::TimeDelta>& seeks() const { return seeks_; }
  bool playing() const { return playing_; }

 private:
  std::optional<MediaPosition> position_;
  Controls controls_;
  std::vector<base::TimeDelta> seeks_;
  bool playing_ = true;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_VIDEO_PICTURE_IN_PICTURE_WINDOW_CONTROLLER_H_
