// Steps a layer animates through in order, once or over and over.
//
//   auto* sequence = new ui::LayerAnimationSequence();
//   sequence->AddElement(std::move(shrink));
//   sequence->AddElement(std::move(grow));
//   sequence->set_is_cyclic(true);
//   layer->GetAnimator()->StartAnimation(sequence);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_SEQUENCE_H_
#define STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_SEQUENCE_H_

#include <memory>
#include <utility>
#include <vector>

#include "ui/compositor/layer_animation_element.h"

namespace ui {

class LayerAnimationSequence {
 public:
  LayerAnimationSequence() = default;
  explicit LayerAnimationSequence(
      std::unique_ptr<LayerAnimationElement> element) {
    AddElement(std::move(element));
  }
  LayerAnimationSequence(const LayerAnimationSequence&) = delete;
  LayerAnimationSequence& operator=(const LayerAnimationSequence&) = delete;
  ~LayerAnimationSequence() = default;

  void AddElement(std::unique_ptr<LayerAnimationElement> element) {
    elements_.push_back(std::move(element));
  }
  const std::vector<std::unique_ptr<LayerAnimationElement>>& elements()
      const {
    return elements_;
  }
  // Repeats from its first step once the last is done.
  void set_is_cyclic(bool cyclic) { is_cyclic_ = cyclic; }
  bool is_cyclic() const { return is_cyclic_; }

 private:
  std::vector<std::unique_ptr<LayerAnimationElement>> elements_;
  bool is_cyclic_ = false;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_SEQUENCE_H_
