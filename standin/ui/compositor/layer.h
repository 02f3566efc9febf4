// A node of the headless layer tree: bounds in its parent, children in
// stacking order (bottom first), a delegate that paints it into a
// recording context, and whether it fills its bounds opaquely. A parent
// does not own its children; whoever made a layer owns it (usually a
// LayerOwner), and a destroyed layer leaves its parent and frees its
// children from it.
//
//   auto layer = std::make_unique<ui::Layer>(ui::LAYER_TEXTURED);
//   layer->set_delegate(this);
//   parent->Add(layer.get());
//
// Copyable: no. Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_H_
#define STANDIN_UI_COMPOSITOR_LAYER_H_

#include <memory>
#include <vector>

#include "base/observer_list.h"
#include "ui/compositor/layer_observer.h"
#include "ui/compositor/layer_type.h"
#include "ui/compositor/layer_animator.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/transform.h"

namespace ui {

class LayerDelegate;
class PaintContext;

class Layer {
 public:
  explicit Layer(LayerType type = LAYER_TEXTURED);
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;
  ~Layer();

  LayerType type() const { return type_; }

  // Adds `child` on top of the children, taking it from its old parent.
  void Add(Layer* child);
  // REQUIRES: `child` is a child (checked).
  void Remove(Layer* child);
  // Moves the child `child` just below the child `other`.
  // REQUIRES: both are children (checked).
  void StackBelow(Layer* child, Layer* other);
  // Moves the child `child` just above the child `other`.
  // REQUIRES: both are children (checked).
  void StackAbove(Layer* child, Layer* other);
  Layer* parent() const { return parent_; }
  const std::vector<Layer*>& children() const { return children_; }

  void SetBounds(const gfx::Rect& bounds) { bounds_ = bounds; }
  const gfx::Rect& bounds() const { return bounds_; }
  const gfx::Size& size() const { return bounds_.size(); }

  // `delegate` outlives its use here or is cleared first.
  void set_delegate(LayerDelegate* delegate) { delegate_ = delegate; }
  LayerDelegate* delegate() const { return delegate_; }

  void SetFillsBoundsOpaquely(bool fills_bounds_opaquely) {
    fills_bounds_opaquely_ = fills_bounds_opaquely;
  }
  bool fills_bounds_opaquely() const { return fills_bounds_opaquely_; }
  // Whether the children are clipped to the layer's bounds.
  void SetMasksToBounds(bool masks_to_bounds) {
    masks_to_bounds_ = masks_to_bounds;
  }

  // Has the delegate paint the layer into `context`; nothing without a
  // delegate or for a layer that is not textured. The compositor's job on
  // the platform; tests call it here.
  void Paint(const PaintContext& context);

  void AddObserver(LayerObserver* observer) {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(LayerObserver* observer) {
    observers_.RemoveObserver(observer);
  }

  // A hidden layer draws nothing, its children neither. Shown unless set.
  void SetVisible(bool visible) { visible_ = visible; }
  bool visible() const { return visible_; }

  // The layer's animator, made on first use.
  LayerAnimator* GetAnimator();
  const gfx::Transform& transform() const { return transform_; }

 private:
  void StackRelativeTo(Layer* child, Layer* other, bool above);

  bool visible_ = true;
  std::unique_ptr<LayerAnimator> animator_;
  gfx::Transform transform_;

  const LayerType type_;
  Layer* parent_ = nullptr;
  std::vector<Layer*> children_;
  gfx::Rect bounds_;
  LayerDelegate* delegate_ = nullptr;
  bool fills_bounds_opaquely_ = true;
  bool masks_to_bounds_ = false;
  base::ObserverList<LayerObserver> observers_;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_H_
