// Draws the user's eye to one view of the browser window (the Palisar
// button): a transparent 60 x 60 view on top of the window's contents,
// centred on the tracked view, paints a pulsing gradient ring there and
// opens a help bubble anchored to itself. The bubble closes by itself 15
// seconds after it came on screen, when the tracked view (or its element)
// is hidden, or when the user dismisses it; the host then forgets its text
// and tracked view and hides.
//
//   host->set_text("Palisar is on");
//   host->set_tracked_element(palisar_button);
//   host->Show();
//
// The host takes no events: clicks reach the views below it. The tracked
// view must carry an element identifier. The bubble's widget owns the
// bubble. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_HOST_VIEW_H_
#define BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_HOST_VIEW_H_

#include <string>

#include "base/callback_list.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/view.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace ui {
class TrackedElement;
}

class PelvaHelpBubbleHostView : public views::View,
                                public views::ViewObserver,
                                public views::WidgetObserver {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaHelpBubbleHostView",
      "pelva/browser/ui/views/pelva_help_bubble/pelva_help_bubble_host_view",
      views::View)

 public:
  static constexpr gfx::Size kHostSize{60, 60};
  // The host's origin from the tracked view's centre.
  static constexpr int kOffsetFromCenter = -30;
  static constexpr base::TimeDelta kAutoCloseDelay = base::Seconds(15);
  static constexpr double kPulseScale = 0.7;
  static constexpr base::TimeDelta kPulseStepDuration = base::Seconds(1);
  static constexpr int kOuterRingRadius = 27;
  static constexpr float kOuterRingStrokeWidth = 2;
  static constexpr int kInnerRingRadius = 20;
  static constexpr float kInnerRingStrokeWidth = 6;

  PelvaHelpBubbleHostView();
  PelvaHelpBubbleHostView(const PelvaHelpBubbleHostView&) = delete;
  PelvaHelpBubbleHostView& operator=(const PelvaHelpBubbleHostView&) = delete;
  ~PelvaHelpBubbleHostView() override;

  // The bubble's title, UTF-8.
  void set_text(const std::string& text) { text_ = text; }
  const std::string& text() const { return text_; }
  // `view` outlives its tracking or is forgotten as it goes.
  void set_tracked_element(views::View* view) { tracked_element_ = view; }
  views::View* tracked_element() const { return tracked_element_; }
  // Null while no bubble is open.
  views::Widget* bubble_widget() const { return bubble_widget_; }

  // Opens the bubble over the tracked view: false, changing nothing, while
  // one is open or when the text is empty. REQUIRES: a tracked view with
  // an element identifier (checked); the host is in a widget.
  bool Show();
  // Closes an open bubble as losing focus would; nothing while none is open.
  void CloseBubble();

  // views::View: the two rings.
  void OnPaint(gfx::Canvas* canvas) override;

  // views::ViewObserver:
  void OnViewBoundsChanged(views::View* observed_view) override;
  void OnViewVisibilityChanged(views::View* observed_view,
                               views::View* starting_view) override;
  void OnViewIsDeleting(views::View* observed_view) override;

  // views::WidgetObserver:
  void OnWidgetBoundsChanged(views::Widget* widget,
                             const gfx::Rect& new_bounds) override;
  void OnWidgetVisibilityChanged(views::Widget* widget, bool visible) override;
  void OnWidgetDestroying(views::Widget* widget) override;

 private:
  // Centres the host on the tracked view and shows it.
  void UpdatePosition();
  void StartCloseTimer();
  void OnTrackedElementHidden(ui::TrackedElement* element);

  std::string text_;
  views::View* tracked_element_ = nullptr;
  views::Widget* bubble_widget_ = nullptr;
  base::OneShotTimer close_timer_;
  base::CallbackListSubscription hidden_subscription_;
  base::ScopedObservation<views::View, views::ViewObserver> view_observation_{
      this};
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      host_widget_observation_{this};
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      bubble_widget_observation_{this};
  base::WeakPtrFactory<PelvaHelpBubbleHostView> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_HOST_VIEW_H_
