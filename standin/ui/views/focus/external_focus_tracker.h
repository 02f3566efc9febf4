// Remembers the view outside `parent_view` that had the focus when the
// focus moved into `parent_view`'s subtree, so that it can be given back
// later (an infobar returns focus to the page this way).
//
//   tracker.SetFocusManager(widget->GetFocusManager());  // starts tracking
//   tracker.FocusLastFocusedExternalView();
//   tracker.SetFocusManager(nullptr);                    // stops
//
// The parent view outlives the tracker; the focus manager outlives its
// tracking or is replaced first. A remembered view that goes is forgotten.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_FOCUS_EXTERNAL_FOCUS_TRACKER_H_
#define STANDIN_UI_VIEWS_FOCUS_EXTERNAL_FOCUS_TRACKER_H_

#include "ui/views/focus/focus_manager.h"
#include "ui/views/view_observer.h"

namespace views {

class View;

class ExternalFocusTracker : public FocusChangeListener, public ViewObserver {
 public:
  // `focus_manager` may be null: nothing is tracked until one is set.
  ExternalFocusTracker(View* parent_view, FocusManager* focus_manager);
  ExternalFocusTracker(const ExternalFocusTracker&) = delete;
  ExternalFocusTracker& operator=(const ExternalFocusTracker&) = delete;
  ~ExternalFocusTracker() override;

  // Tracks `focus_manager` from now on (null: nothing); the view focused
  // now, when outside the parent, is remembered.
  void SetFocusManager(FocusManager* focus_manager);
  // Gives the focus back to the remembered view; nothing without one.
  void FocusLastFocusedExternalView();

  // FocusChangeListener:
  void OnWillChangeFocus(View* focused_before, View* focused_now) override;

  // ViewObserver:
  void OnViewIsDeleting(View* observed_view) override;

 private:
  void Remember(View* view);

  View* const parent_view_;
  FocusManager* focus_manager_ = nullptr;
  View* last_focused_view_ = nullptr;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_FOCUS_EXTERNAL_FOCUS_TRACKER_H_
