/*
 * Owns a layer and can swap in a replacement that takes over its delegate and place in the tree,
 * while children stay with the old layer.
 */
#include "ui/compositor/layer_owner.h"

#include <utility>

namespace ui {

LayerOwner::LayerOwner(std::unique_ptr<Layer> layer)
    : layer_(std::move(layer)) {}

LayerOwner::~LayerOwner() = default;

void LayerOwner::SetLayer(std::unique_ptr<Layer> layer) {
  layer_ = std::move(layer);
}

std::unique_ptr<Layer> LayerOwner::RecreateLayer() {
  if (!layer_) {
    return nullptr;
  }
  std::unique_ptr<Layer> old_layer = std::move(layer_);
  layer_ = std::make_unique<Layer>(old_layer->type());
  layer_->SetBounds(old_layer->bounds());
  layer_->SetFillsBoundsOpaquely(old_layer->fills_bounds_opaquely());
  // The new layer paints from now on; the old one keeps what it showed.
  layer_->set_delegate(old_layer->delegate());
  old_layer->set_delegate(nullptr);
  if (Layer* parent = old_layer->parent()) {
    parent->Add(layer_.get());
    // Add put the new layer on top, so {old, X} became {old, X, new}; this makes it {old, new, X}.
    parent->StackAbove(layer_.get(), old_layer.get());
  }
  // Runs last, so observers already see the new layer in layer().
  for (Observer& observer : observers_) {
    observer.OnLayerRecreated(old_layer.get());
  }
  return old_layer;
}

}  // namespace ui
