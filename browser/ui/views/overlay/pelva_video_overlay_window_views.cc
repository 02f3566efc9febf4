/*
 * Gives the picture-in-picture video window its own icons, arrow-key seeking and control layout on
 * top of the base class. In set-up and in layout the base class runs first, since this code then
 * adjusts the buttons and bounds it leaves behind. The top row is built from the right edge
 * leftward, and the centre row is centred as one block; both skip hidden controls. Horizontal
 * positions are computed in 64 bits and clamped when a rectangle is made.
 */
#include "browser/ui/views/overlay/pelva_video_overlay_window_views.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/views/overlay/overlay_window_image_button.h"
#include "chrome/browser/ui/views/overlay/simple_overlay_window_image_button.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/video_picture_in_picture_window_controller.h"
#include "ui/base/models/image_model.h"
#include "ui/events/event.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/rect.h"

namespace {

// Clamps before narrowing: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative
// number.
int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max()));
}

// Rounds toward negative infinity, so that a row wider than the window
// starts as far left of centre as it ends right of it.
int64_t FloorHalf(int64_t value) {
  // For -5 this gives -((5 + 1) / 2) = -3, where plain division would give -2; for -4 it gives -2
  // either way.
  return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

}  // namespace

PelvaVideoOverlayWindowViews::PelvaVideoOverlayWindowViews(
    content::VideoPictureInPictureWindowController* controller)
    : VideoOverlayWindowViews(controller) {}

PelvaVideoOverlayWindowViews::~PelvaVideoOverlayWindowViews() = default;

void PelvaVideoOverlayWindowViews::SetUpViews() {
  VideoOverlayWindowViews::SetUpViews();
  close_button()->SetImageModel(
      views::Button::STATE_NORMAL,
      ui::ImageModel::FromVectorIcon(kTivraCloseIcon, kColorPipWindowForeground,
                                     kTopIconSize));
  // Unlike the close button, this one may be absent.
  if (minimize_button()) {
    minimize_button()->SetImageModel(
        views::Button::STATE_NORMAL,
        ui::ImageModel::FromVectorIcon(vector_icons::kChromiumMinimizeOldIcon,
                                       kColorPipWindowForeground,
                                       kTopIconSize));
  }
  previous_track_button()->SetIcon(kTivraPreviousOutlineIcon);
  next_track_button()->SetIcon(kTivraNextOutlineIcon);
}

void PelvaVideoOverlayWindowViews::OnKeyEvent(ui::KeyEvent* event) {
  const bool forward = event->key_code() == ui::VKEY_RIGHT;
  // Releases of the arrow keys go to the base class too, so one press and release seeks once.
  if (event->type() != ui::EventType::kKeyPressed ||
      (!forward && event->key_code() != ui::VKEY_LEFT)) {
    VideoOverlayWindowViews::OnKeyEvent(event);
    return;
  }
  // The arrows always seek, also while the window hides its seek buttons.
  // Saturating arithmetic keeps live streams (an infinite duration) and any
  // time the page reports within range; a page that has reported no
  // position yet has nothing to seek.
  const std::optional<content::MediaPosition>& media =
      controller()->GetMediaPosition();
  if (media) {
    // Forward stops at the duration. Backward can fall below zero, which the max() in the next
    // statement lifts to the start.
    const base::TimeDelta target =
        forward ? std::min(media->position + kArrowSeekStep, media->duration)
                : media->position - kArrowSeekStep;
    controller()->SeekTo(std::max(target, base::TimeDelta()));
  }
  // Marked handled also when there was nothing to seek, so the arrows never reach the base class.
  event->SetHandled();
}

void PelvaVideoOverlayWindowViews::OnUpdateControlsBounds() {
  // The base class lays everything out first; the two rows then override the bounds of the
  // controls they place.
  VideoOverlayWindowViews::OnUpdateControlsBounds();
  if (!close_button()) {
    return;
  }
  LayOutTopRow();
  LayOutCentreRow();
}

void PelvaVideoOverlayWindowViews::LayOutTopRow() {
  // Just the size is taken from the screen bounds; the controls are placed relative to the window.
  const int window_width = GetWindowBoundsInScreen().width();
  // Each shown control's icon area ends kTopRowSpacing left of the previous
  // one's, the first's kTopRowSpacing from the right edge; its insets lie
  // around that area. Hidden controls are left where they are.
  const views::View* previous = nullptr;
  for (views::View* control :
       {static_cast<views::View*>(close_button()),
        static_cast<views::View*>(back_to_tab_button()),
        static_cast<views::View*>(minimize_button())}) {
    if (!control || !control->GetVisible()) {
      continue;
    }
    const gfx::Insets insets = control->GetInsets();
    // Say spacing 8, icon 20, insets 4 and window width 300: the first icon ends at 292, its
    // control starts at 292 + 4 - 28 = 268, and the next icon ends at 268 + 4 - 8 = 264.
    const int64_t icon_right =
        previous ? int64_t{previous->bounds().x()} +
                       previous->GetInsets().left() - kTopRowSpacing
                 : int64_t{window_width} - kTopRowSpacing;
    const int width = kTopIconSize + insets.width();
    control->SetBoundsRect(
        gfx::Rect(ClampToInt(icon_right + insets.right() - width),
                  kTopRowSpacing - insets.top(), width,
                  kTopIconSize + insets.height()));
    // Set for placed controls alone, so a hidden one leaves no gap.
    previous = control;
  }
}

void PelvaVideoOverlayWindowViews::LayOutCentreRow() {
  // Collected from left to right. Filtering first means that the row is centred on the buttons
  // actually shown.
  std::vector<views::View*> row;
  for (views::View* control :
       {static_cast<views::View*>(replay_10_seconds_button()),
        static_cast<views::View*>(play_pause_button()),
        static_cast<views::View*>(forward_10_seconds_button()),
        static_cast<views::View*>(toggle_microphone_button()),
        static_cast<views::View*>(toggle_camera_button()),
        static_cast<views::View*>(hang_up_button())}) {
    if (control && control->GetVisible()) {
      row.push_back(control);
    }
  }
  if (row.empty()) {
    return;
  }
  const gfx::Rect window = GetWindowBoundsInScreen();
  constexpr int64_t kPitch = kCentreButtonSize + kCentreButtonGap;
  // The last button has no gap after it. Say size 40, gap 10 and three buttons: 3 * 50 - 10 = 140,
  // so in a window 300 wide they start at 80, 130 and 180.
  const int64_t row_width =
      kPitch * static_cast<int64_t>(row.size()) - kCentreButtonGap;
  const int64_t x0 = FloorHalf(int64_t{window.width()} - row_width);
  const int y = (window.height() - kCentreButtonSize) / 2;
  for (size_t i = 0; i < row.size(); ++i) {
    views::View* control = row[i];
    // The type check is what makes the downcast valid; controls of other classes get new bounds
    // but no icon size.
    if (control->IsA(SimpleOverlayWindowImageButton::MetaData())) {
      static_cast<SimpleOverlayWindowImageButton*>(control)
          ->SetIconSizeOverride(kCentreIconSizeOverride);
    }
    control->SetBoundsRect(
        gfx::Rect(ClampToInt(x0 + kPitch * static_cast<int64_t>(i)), y,
                  kCentreButtonSize, kCentreButtonSize));
  }
}

std::unique_ptr<VideoOverlayWindowViews> CreatePelvaVideoOverlayWindow(
    content::VideoPictureInPictureWindowController* controller) {
  return std::make_unique<PelvaVideoOverlayWindowViews>(controller);
}
