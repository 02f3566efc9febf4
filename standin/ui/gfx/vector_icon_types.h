// A vector icon of the native UI, identified by its name. Drawing is not
// stood in.
//
//   inline constexpr gfx::VectorIcon kSearchIcon{"search"};
//
// Threading: constants only.

#ifndef STANDIN_UI_GFX_VECTOR_ICON_TYPES_H_
#define STANDIN_UI_GFX_VECTOR_ICON_TYPES_H_

namespace gfx {

struct VectorIcon {
  const char* name;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_VECTOR_ICON_TYPES_H_
