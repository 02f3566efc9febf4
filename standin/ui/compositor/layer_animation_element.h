// One step of a layer animation: a property's target value and how long
// the layer takes to reach it.
//
//   auto step = ui::LayerAnimationElement::CreateTransformElement(
//       gfx::Transform::MakeScale(0.7, 0.7), base::Seconds(1));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_ELEMENT_H_
#define STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_ELEMENT_H_

#include <memory>

#include "base/time/time.h"
#include "ui/gfx/geometry/transform.h"

namespace ui {

class LayerAnimationElement {
 public:
  enum AnimatableProperty { UNKNOWN = 0, TRANSFORM = 1 << 0 };

  static std::unique_ptr<LayerAnimationElement> CreateTransformElement(
      const gfx::Transform& transform,
      base::TimeDelta duration) {
    return std::unique_ptr<LayerAnimationElement>(
        new LayerAnimationElement(TRANSFORM, transform, duration));
  }

  AnimatableProperty property() const { return property_; }
  const gfx::Transform& target_transform() const { return transform_; }
  base::TimeDelta duration() const { return duration_; }

 private:
  LayerAnimationElement(AnimatableProperty property,
                        const gfx::Transform& transform,
                        base::TimeDelta duration)
      : property_(property), transform_(transform), duration_(duration) {}

  const AnimatableProperty property_;
  const gfx::Transform transform_;
  const base::TimeDelta duration_;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_ANIMATION_ELEMENT_H_
