// What a layer shows.
//
// Threading: constants only.

#ifndef STANDIN_UI_COMPOSITOR_LAYER_TYPE_H_
#define STANDIN_UI_COMPOSITOR_LAYER_TYPE_H_

namespace ui {

enum LayerType {
  // Only holds children.
  LAYER_NOT_DRAWN = 0,
  // Painted by its delegate.
  LAYER_TEXTURED = 1,
  LAYER_SOLID_COLOR = 2,
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_LAYER_TYPE_H_
