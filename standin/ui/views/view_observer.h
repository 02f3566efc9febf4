// Told of a view's bounds, visibility and deletion.
//
//   base::ScopedObservation<views::View, views::ViewObserver> observation_{
//       this};
//   observation_.Observe(view);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_VIEW_OBSERVER_H_
#define STANDIN_UI_VIEWS_VIEW_OBSERVER_H_

#include "base/observer_list_types.h"

namespace views {

class View;

class ViewObserver : public base::CheckedObserver {
 public:
  // After the bounds changed.
  virtual void OnViewBoundsChanged(View* observed_view) {}
  // After `starting_view`'s visibility changed (the observed view or one
  // of its ancestors).
  virtual void OnViewVisibilityChanged(View* observed_view,
                                       View* starting_view) {}
  // At the start of the view's destructor; the view is still whole.
  virtual void OnViewIsDeleting(View* observed_view) {}
  // After the view said that its preferred size changed.
  virtual void OnViewPreferredSizeChanged(View* observed_view) {}
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_VIEW_OBSERVER_H_
