/*
 * Keeps a list of pending moves, at most one per view, and applies them together on request.
 * AnimateViewTo() only records a move; Complete() places the views, runs the callbacks and then
 * tells observers if nothing is left, while Cancel() drops the list without moving a view.
 */
#include "ui/views/animation/bounds_animator.h"

#include <algorithm>
#include <utility>

#include "ui/views/view.h"

namespace views {

BoundsAnimator::BoundsAnimator(View* parent) {}

BoundsAnimator::~BoundsAnimator() = default;

void BoundsAnimator::AnimateViewTo(View* view,
                                   const gfx::Rect& target,
                                   base::OnceClosure on_complete) {
  std::erase_if(animations_,
                [view](const Animation& a) { return a.view == view; });
  animations_.push_back({view, target, std::move(on_complete)});
}

bool BoundsAnimator::IsAnimating(const View* view) const {
  return std::any_of(animations_.begin(), animations_.end(),
                     [view](const Animation& a) { return a.view == view; });
}

void BoundsAnimator::Complete() {
  if (animations_.empty()) {
    return;
  }
  // Moved to a local first, so a callback can start or cancel animations without disturbing the
  // loops below.
  std::vector<Animation> finished = std::move(animations_);
  animations_.clear();
  for (Animation& animation : finished) {
    animation.view->SetBoundsRect(animation.target);
  }
  // A separate loop, so even the first callback finds the views at their targets.
  for (Animation& animation : finished) {
    if (animation.on_complete) {
      std::move(animation.on_complete).Run();
    }
  }
  // Observers hear nothing if a callback has just queued another move.
  NotifyDoneIfIdle();
}

void BoundsAnimator::Cancel() {
  if (animations_.empty()) {
    return;
  }
  animations_.clear();
  NotifyDoneIfIdle();
}

void BoundsAnimator::AddObserver(BoundsAnimatorObserver* observer) {
  observers_.AddObserver(observer);
}

void BoundsAnimator::RemoveObserver(BoundsAnimatorObserver* observer) {
  observers_.RemoveObserver(observer);
}

void BoundsAnimator::NotifyDoneIfIdle() {
  if (!animations_.empty()) {
    return;
  }
  for (BoundsAnimatorObserver& observer : observers_) {
    observer.OnBoundsAnimatorDone(this);
  }
}

}  // namespace views
