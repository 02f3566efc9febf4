// Runs a layer's animations. Headless: nothing moves; the animator keeps
// the sequence it was last asked to run, so that tests read it. A new
// animation replaces the running one, as the platform's default
// preemption does.
//
//   layer->GetAnimator()->StartAnimation(sequence);  // takes ownership
//   layer->GetAnimator()->is_animating();
//
// Owned by its layer. Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_ANIMATOR_H_
#define STANDIN_UI_COMPOSITOR_LAYER_ANIMATOR_H_

#include <memory>
#include <vector>

#include "ui/compositor/layer_animation_sequence.h"

namespace ui {

class LayerAnimator {
 public:
  LayerAnimator() = default;
  LayerAnimator(const LayerAnimator&) = delete;
  LayerAnimator& operator=(const LayerAnimator&) = delete;
  ~LayerAnimator() = default;

  // Takes ownership of `sequence`.
  void StartAnimation(LayerAnimationSequence* sequence) {
    sequences_.clear();
    sequences_.emplace_back(sequence);
  }
  bool is_animating() const { return !sequences_.empty(); }
  const std::vector<std::unique_ptr<LayerAnimationSequence>>& sequences()
      const {
    return sequences_;
  }

 private:
  std::vector<std::unique_ptr<LayerAnimationSequence>> sequences_;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_ANIMATOR_H_
