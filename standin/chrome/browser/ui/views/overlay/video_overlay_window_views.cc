/*
 * Builds a picture-in-picture window, places its buttons and turns clicks and keys into calls on
 * the controller. Create() runs the whole sequence: make the window, initialise the widget, add
 * the buttons, set their visibility, place them, show the window. Visibility and placement run
 * again, in that order, whenever the bounds change. The controller's controls() decides which
 * optional buttons show, and the visibility of the seek buttons also decides whether the arrow
 * keys seek.
 */
#include "chrome/browser/ui/views/overlay/video_overlay_window_views.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "chrome/browser/ui/views/overlay/overlay_window_image_button.h"
#include "chrome/browser/ui/views/overlay/simple_overlay_window_image_button.h"
#include "content/public/browser/video_picture_in_picture_window_controller.h"
#include "ui/events/event.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/view.h"

namespace {

// The window's own icons.
constexpr gfx::VectorIcon kPreviousTrackIcon{"media_previous_track"};
constexpr gfx::VectorIcon kNextTrackIcon{"media_next_track"};
constexpr gfx::VectorIcon kReplay10Icon{"media_replay_10"};
constexpr gfx::VectorIcon kForward10Icon{"media_forward_10"};

// The top row: square buttons from the top right corner, leftwards.
constexpr int kTopControlSize = 24;
// Serves both as the distance from the window's edges and as the gap between neighbours.
constexpr int kTopControlMargin = 8;
// The centre row: square buttons, centred in the window.
constexpr int kCentreControlSize = 48;
constexpr int kCentreControlGap = 16;

}  // namespace

// Null means that Create() makes the platform's own window; the value is read at each Create().
VideoOverlayWindowViews::Factory VideoOverlayWindowViews::factory_ = nullptr;

// static
void VideoOverlayWindowViews::SetFactory(Factory factory) {
  factory_ = factory;
}

// static
std::unique_ptr<VideoOverlayWindowViews> VideoOverlayWindowViews::Create(
    content::VideoPictureInPictureWindowController* controller) {
  std::unique_ptr<VideoOverlayWindowViews> window =
      factory_ ? factory_(controller)
               : std::make_unique<VideoOverlayWindowViews>(controller);
  // With CLIENT_OWNS_WIDGET the returned unique_ptr controls the window's lifetime, so the caller
  // has to keep it for as long as the window is wanted.
  views::Widget::InitParams params(
      views::Widget::InitParams::TYPE_WINDOW_FRAMELESS,
      views::Widget::InitParams::CLIENT_OWNS_WIDGET);
  params.name = kWindowName;
  params.bounds = gfx::Rect(kDefaultSize);
  window->Init(std::move(params));
  // SetUpViews() needs the root view that Init() creates. Visibility comes before bounds because
  // placement skips hidden buttons.
  window->SetUpViews();
  window->UpdateControlsVisibility();
  window->OnUpdateControlsBounds();
  // Shows the window without activating it, so the user's current window keeps the keyboard.
  window->ShowInactive();
  return window;
}

VideoOverlayWindowViews::VideoOverlayWindowViews(
    content::VideoPictureInPictureWindowController* controller)
    : controller_(controller) {
  // The window observes itself to receive OnWidgetBoundsChanged(); the destructor undoes this.
  AddObserver(this);
}

VideoOverlayWindowViews::~VideoOverlayWindowViews() {
  RemoveObserver(this);
}

void VideoOverlayWindowViews::SetUpViews() {
  CHECK(GetRootView());
  // Runs once per window. close_button_ also tells the update methods whether the buttons exist
  // yet.
  CHECK(!close_button_);
  views::View* holder = SetContentsView(std::make_unique<views::View>());
  close_button_ = holder->AddChildView(std::make_unique<CloseImageButton>());
  back_to_tab_button_ =
      holder->AddChildView(std::make_unique<BackToTabImageButton>());
  // Read only here, so minimize_button_ stays null when the control is off at set-up, and its
  // users have to test for that.
  if (controller_->controls().minimize) {
    minimize_button_ =
        holder->AddChildView(std::make_unique<OverlayWindowMinimizeButton>());
  }
  previous_track_button_ =
      holder->AddChildView(std::make_unique<SimpleOverlayWindowImageButton>(
          views::Button::PressedCallback(), kPreviousTrackIcon,
          u"Previous track"));
  replay_10_seconds_button_ =
      holder->AddChildView(std::make_unique<SimpleOverlayWindowImageButton>(
          base::BindRepeating(&VideoOverlayWindowViews::SeekBy,
                              base::Unretained(this), -kSeekStep),
          kReplay10Icon, u"Back 10 seconds"));
  // Bound straight to the controller, which therefore has to outlive any click. IgnoreResult() is
  // needed because a pressed callback returns nothing.
  play_pause_button_ = holder->AddChildView(
      std::make_unique<PlaybackImageButton>(base::BindRepeating(
          base::IgnoreResult(
              &content::VideoPictureInPictureWindowController::TogglePlayPause),
          base::Unretained(controller_))));
  forward_10_seconds_button_ =
      holder->AddChildView(std::make_unique<SimpleOverlayWindowImageButton>(
          base::BindRepeating(&VideoOverlayWindowViews::SeekBy,
                              base::Unretained(this), kSeekStep),
          kForward10Icon, u"Forward 10 seconds"));
  next_track_button_ =
      holder->AddChildView(std::make_unique<SimpleOverlayWindowImageButton>(
          views::Button::PressedCallback(), kNextTrackIcon, u"Next track"));
  toggle_microphone_button_ =
      holder->AddChildView(std::make_unique<ToggleMicrophoneButton>());
  toggle_camera_button_ =
      holder->AddChildView(std::make_unique<ToggleCameraButton>());
  hang_up_button_ = holder->AddChildView(std::make_unique<HangUpButton>());
}

void VideoOverlayWindowViews::UpdateControlsVisibility() {
  // Makes a bounds notification that arrives before SetUpViews() do nothing.
  if (!close_button_) {
    return;
  }
  const auto& controls = controller_->controls();
  // Seeking needs the control and enough width, so resizing alone can show or hide these two
  // buttons.
  const bool seek_buttons =
      controls.seek &&
      GetWindowBoundsInScreen().width() >= kMinWidthForSeekButtons;
  back_to_tab_button_->SetVisible(controls.back_to_tab);
  previous_track_button_->SetVisible(controls.previous_track);
  replay_10_seconds_button_->SetVisible(seek_buttons);
  forward_10_seconds_button_->SetVisible(seek_buttons);
  next_track_button_->SetVisible(controls.next_track);
  toggle_microphone_button_->SetVisible(controls.microphone);
  toggle_camera_button_->SetVisible(controls.camera);
  hang_up_button_->SetVisible(controls.hang_up);
}

void VideoOverlayWindowViews::OnUpdateControlsBounds() {
  if (!close_button_) {
    return;
  }
  const gfx::Rect window = GetWindowBoundsInScreen();
  // Right edge of the next button. In a window 300 wide it starts at 292, so the first button goes
  // at x 268, the second at 236 and the third at 204.
  int right = window.width() - kTopControlMargin;
  for (views::View* control :
       {static_cast<views::View*>(close_button_),
        static_cast<views::View*>(back_to_tab_button_),
        static_cast<views::View*>(minimize_button_)}) {
    // The minimize button may be null; a hidden button leaves no gap, as the next one moves into
    // its place.
    if (!control || !control->GetVisible()) {
      continue;
    }
    control->SetBoundsRect(gfx::Rect(right - kTopControlSize,
                                     kTopControlMargin, kTopControlSize,
                                     kTopControlSize));
    right -= kTopControlSize + kTopControlMargin;
  }

  std::vector<views::View*> row;
  for (views::View* control :
       {static_cast<views::View*>(previous_track_button_),
        static_cast<views::View*>(replay_10_seconds_button_),
        static_cast<views::View*>(play_pause_button_),
        static_cast<views::View*>(forward_10_seconds_button_),
        static_cast<views::View*>(next_track_button_),
        static_cast<views::View*>(toggle_microphone_button_),
        static_cast<views::View*>(toggle_camera_button_),
        static_cast<views::View*>(hang_up_button_)}) {
    // No null test is needed: SetUpViews() makes all of this row's buttons unconditionally, along
    // with close_button_.
    if (control->GetVisible()) {
      row.push_back(control);
    }
  }
  const int count = static_cast<int>(row.size());
  // There is one gap fewer than there are buttons. Three buttons take 3 * 64 - 16 = 176, so in a
  // window 400 wide they start at x 112, 176 and 240.
  const int row_width =
      count * (kCentreControlSize + kCentreControlGap) - kCentreControlGap;
  int x = (window.width() - row_width) / 2;
  const int y = (window.height() - kCentreControlSize) / 2;
  for (views::View* control : row) {
    control->SetBoundsRect(
        gfx::Rect(x, y, kCentreControlSize, kCentreControlSize));
    x += kCentreControlSize + kCentreControlGap;
  }
}

void VideoOverlayWindowViews::OnKeyEvent(ui::KeyEvent* event) {
  // Key releases and events already handled skip the shortcuts and go to the widget.
  if (event->type() == ui::EventType::kKeyPressed && !event->handled()) {
    switch (event->key_code()) {
      case ui::VKEY_SPACE:
        // Taken before the widget sees the key, so Space toggles playback whichever button has the
        // focus.
        controller_->TogglePlayPause();
        event->SetHandled();
        return;
      case ui::VKEY_LEFT:
        // The key follows the button: while it is hidden, by its control or by a narrow window,
        // the event goes on to the widget unhandled.
        if (replay_10_seconds_button_ &&
            replay_10_seconds_button_->GetVisible()) {
          SeekBy(-kSeekStep);
          event->SetHandled();
          return;
        }
        break;
      case ui::VKEY_RIGHT:
        if (forward_10_seconds_button_ &&
            forward_10_seconds_button_->GetVisible()) {
          SeekBy(kSeekStep);
          event->SetHandled();
          return;
        }
        break;
      default:
        break;
    }
  }
  views::Widget::OnKeyEvent(event);
}

void VideoOverlayWindowViews::OnWidgetBoundsChanged(
    views::Widget* widget,
    const gfx::Rect& new_bounds) {
  // The new width may show or hide the seek buttons, so this has to precede placement, which
  // centres only the visible ones.
  UpdateControlsVisibility();
  OnUpdateControlsBounds();
}

void VideoOverlayWindowViews::SeekBy(base::TimeDelta step) {
  const std::optional<content::MediaPosition>& media =
      controller_->GetMediaPosition();
  // Without a known position there is nothing to step from, so the request is dropped.
  if (!media) {
    return;
  }
  // std::clamp needs an upper bound no lower than the lower one, so a negative duration counts as
  // zero. With a step of 10 seconds in a 60-second video, going back from 5 lands on 0 and going
  // forward from 55 lands on 60.
  const base::TimeDelta end = std::max(media->duration, base::TimeDelta());
  controller_->SeekTo(
      std::clamp(media->position + step, base::TimeDelta(), end));
}
