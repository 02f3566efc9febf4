// Paints a layer's content.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_DELEGATE_H_
#define STANDIN_UI_COMPOSITOR_LAYER_DELEGATE_H_

namespace ui {

class PaintContext;

class LayerDelegate {
 public:
  virtual void OnPaintLayer(const PaintContext& context) = 0;
  virtual void OnDeviceScaleFactorChanged(float old_device_scale_factor,
                                          float new_device_scale_factor) {}

 protected:
  virtual ~LayerDelegate() = default;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_DELEGATE_H_
