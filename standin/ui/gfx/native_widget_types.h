// The native window a dialog or menu belongs to; opaque here.
//
// Threading: constants only.

#ifndef STANDIN_UI_GFX_NATIVE_WIDGET_TYPES_H_
#define STANDIN_UI_GFX_NATIVE_WIDGET_TYPES_H_

namespace gfx {

using NativeWindow = void*;

}  // namespace gfx

#endif  // STANDIN_UI_GFX_NATIVE_WIDGET_TYPES_H_
