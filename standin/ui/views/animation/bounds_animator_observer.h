// Told when a bounds animator has no animation left.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_OBSERVER_H_
#define STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_OBSERVER_H_

#include "base/observer_list_types.h"

namespace views {

class BoundsAnimator;

class BoundsAnimatorObserver : public base::CheckedObserver {
 public:
  // After the last running animation ended or was stopped.
  virtual void OnBoundsAnimatorDone(BoundsAnimator* animator) {}
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_OBSERVER_H_
