/*
 * Keeps the layer tree's links consistent in both directions: a child's parent_ and its entry in
 * the parent's children_ change together. The links are raw pointers, so a dying layer must unhook
 * itself from both sides.
 */
#include "ui/compositor/layer.h"

#include <algorithm>

#include "base/check.h"
#include "ui/compositor/layer_delegate.h"

namespace ui {

Layer::Layer(LayerType type) : type_(type) {}

Layer::~Layer() {
  // Observers run first, while the parent and child links are still intact.
  for (LayerObserver& observer : observers_) {
    observer.LayerDestroyed(this);
  }
  if (parent_) {
    parent_->Remove(this);
  }
  for (Layer* child : children_) {
    child->parent_ = nullptr;
  }
}

void Layer::Add(Layer* child) {
  CHECK(child && child != this);
  // Detaching first keeps a layer in one list only; adding it again to the same parent moves it to
  // the top.
  if (child->parent_) {
    child->parent_->Remove(child);
  }
  child->parent_ = this;
  children_.push_back(child);
}

void Layer::Remove(Layer* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  CHECK(it != children_.end());
  children_.erase(it);
  child->parent_ = nullptr;
}

void Layer::StackBelow(Layer* child, Layer* other) {
  StackRelativeTo(child, other, /*above=*/false);
}

void Layer::StackAbove(Layer* child, Layer* other) {
  StackRelativeTo(child, other, /*above=*/true);
}

void Layer::StackRelativeTo(Layer* child, Layer* other, bool above) {
  CHECK(child != other);
  auto it = std::find(children_.begin(), children_.end(), child);
  CHECK(it != children_.end());
  CHECK(std::find(children_.begin(), children_.end(), other) !=
        children_.end());
  children_.erase(it);
  // Searched only now because the erase invalidates iterators. Moving A above B in {A, B, C}
  // leaves {B, C}, then gives {B, A, C}.
  auto at = std::find(children_.begin(), children_.end(), other);
  children_.insert(above ? at + 1 : at, child);
}

void Layer::Paint(const PaintContext& context) {
  if (delegate_ && type_ == LAYER_TEXTURED) {
    delegate_->OnPaintLayer(context);
  }
}

}  // namespace ui

namespace ui {

LayerAnimator* Layer::GetAnimator() {
  if (!animator_) {
    animator_ = std::make_unique<LayerAnimator>();
  }
  return animator_.get();
}

}  // namespace ui
