// Owns a layer and can replace it with a fresh one: RecreateLayer() puts a
// new layer of the same type, bounds, delegate and opacity in the old one's
// place under its parent, tells observers with the old layer, and hands the
// old layer to the caller.
//
//   std::unique_ptr<ui::Layer> old = owner->RecreateLayer();
//
// Copyable: no. Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_OWNER_H_
#define STANDIN_UI_COMPOSITOR_LAYER_OWNER_H_

#include <memory>

#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "ui/compositor/layer.h"

namespace ui {

class LayerOwner {
 public:
  class Observer : public base::CheckedObserver {
   public:
    // The owner's layer was replaced; `old_layer` still lives, owned by
    // whoever asked for the replacement.
    virtual void OnLayerRecreated(Layer* old_layer) {}
  };

  explicit LayerOwner(std::unique_ptr<Layer> layer = nullptr);
  LayerOwner(const LayerOwner&) = delete;
  LayerOwner& operator=(const LayerOwner&) = delete;
  virtual ~LayerOwner();

  // Replaces the owned layer (destroying the old one).
  void SetLayer(std::unique_ptr<Layer> layer);
  // Null without a layer.
  Layer* layer() { return layer_.get(); }
  const Layer* layer() const { return layer_.get(); }
  bool OwnsLayer() const { return layer_ != nullptr; }

  // Null, telling nobody, when there is no layer.
  virtual std::unique_ptr<Layer> RecreateLayer();

  void AddObserver(Observer* observer) { observers_.AddObserver(observer); }
  void RemoveObserver(Observer* observer) {
    observers_.RemoveObserver(observer);
  }

 protected:
  void DestroyLayer() { layer_.reset(); }

 private:
  std::unique_ptr<Layer> layer_;
  base::ObserverList<Observer> observers_;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_OWNER_H_
