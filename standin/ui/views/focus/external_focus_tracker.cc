/*
 * Follows one focus manager's changes and keeps a pointer to the last focused view outside the
 * parent, ready to be focused again. Remember() is the one place that changes that pointer, and it
 * moves the view observation along with it, so that OnViewIsDeleting() can drop a view that goes.
 */
#include "ui/views/focus/external_focus_tracker.h"

#include "ui/views/view.h"

namespace views {

ExternalFocusTracker::ExternalFocusTracker(View* parent_view,
                                           FocusManager* focus_manager)
    : parent_view_(parent_view) {
  SetFocusManager(focus_manager);
}

ExternalFocusTracker::~ExternalFocusTracker() {
  // This stops the tracking but leaves the remembered view in place, so its observation is ended
  // separately.
  SetFocusManager(nullptr);
  Remember(nullptr);
}

void ExternalFocusTracker::SetFocusManager(FocusManager* focus_manager) {
  if (focus_manager_) {
    focus_manager_->RemoveFocusChangeListener(this);
  }
  focus_manager_ = focus_manager;
  if (focus_manager_) {
    focus_manager_->AddFocusChangeListener(this);
    View* focused = focus_manager_->GetFocusedView();
    if (focused && !parent_view_->Contains(focused)) {
      Remember(focused);
    }
  }
}

void ExternalFocusTracker::FocusLastFocusedExternalView() {
  if (focus_manager_ && last_focused_view_) {
    focus_manager_->SetFocusedView(last_focused_view_);
  }
}

void ExternalFocusTracker::OnWillChangeFocus(View* focused_before,
                                             View* focused_now) {
  // Only a move from outside into the parent counts: moves within it keep the remembered view, and
  // arriving from no focus at all forgets it.
  if (focused_now && parent_view_->Contains(focused_now) &&
      (!focused_before || !parent_view_->Contains(focused_before))) {
    Remember(focused_before);
  }
}

void ExternalFocusTracker::OnViewIsDeleting(View* observed_view) {
  if (observed_view == last_focused_view_) {
    Remember(nullptr);
  }
}

void ExternalFocusTracker::Remember(View* view) {
  if (last_focused_view_) {
    last_focused_view_->RemoveObserver(this);
  }
  last_focused_view_ = view;
  if (last_focused_view_) {
    last_focused_view_->AddObserver(this);
  }
}

}  // namespace views
