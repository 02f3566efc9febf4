// Told when a layer goes.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_OBSERVER_H_
#define STANDIN_UI_COMPOSITOR_LAYER_OBSERVER_H_

#include "base/observer_list_types.h"

namespace ui {

class Layer;

class LayerObserver : public base::CheckedObserver {
 public:
  // At the start of the layer's destructor.
  virtual void LayerDestroyed(Layer* layer) {}
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_OBSERVER_H_
