// Moves child views of a parent to new bounds over time. Nothing animates
// by itself here: an animation runs until Complete() ends them all at their
// targets (running each one's completion) or they are stopped (no
// completion runs).
//
//   animator.AnimateViewTo(tab, target, base::BindOnce(&Strip::OnClosed, ...));
//   animator.Complete();  // `tab` is at `target`, the callback has run
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_H_
#define STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_H_

#include <vector>

#include "base/functional/callback.h"
#include "base/observer_list.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/animation/bounds_animator_observer.h"

namespace views {

class View;

class BoundsAnimator {
 public:
  // `parent` holds the views animated; the stand-in needs nothing of it.
  explicit BoundsAnimator(View* parent);
  BoundsAnimator(const BoundsAnimator&) = delete;
  BoundsAnimator& operator=(const BoundsAnimator&) = delete;
  // Stops what runs.
  ~BoundsAnimator();

  // `view` moves to `target`; `on_complete` (may be null) runs when it gets
  // there. An animation of `view` already running is replaced (its
  // completion does not run).
  void AnimateViewTo(View* view,
                     const gfx::Rect& target,
                     base::OnceClosure on_complete = base::OnceClosure());
  bool IsAnimating() const { return !animations_.empty(); }
  bool IsAnimating(const View* view) const;

  // Ends every animation at its target, then runs the completions in the
  // order the animations started.
  void Complete();
  // Stops every animation where it is; no completion runs.
  void Cancel();

  void AddObserver(BoundsAnimatorObserver* observer);
  void RemoveObserver(BoundsAnimatorObserver* observer);

 private:
  struct Animation {
    View* view;
    gfx::Rect target;
    base::OnceClosure on_complete;
  };

  void NotifyDoneIfIdle();

  std::vector<Animation> animations_;
  base::ObserverList<BoundsAnimatorObserver> observers_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_ANIMATION_BOUNDS_ANIMATOR_H_
