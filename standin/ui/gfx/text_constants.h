// How text that does not fit is shortened.
//
// Plain values.

#ifndef STANDIN_UI_GFX_TEXT_CONSTANTS_H_
#define STANDIN_UI_GFX_TEXT_CONSTANTS_H_

namespace gfx {

enum ElideBehavior {
  NO_ELIDE = 0,
  TRUNCATE,
  ELIDE_HEAD,
  ELIDE_MIDDLE,
  ELIDE_TAIL,
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_TEXT_CONSTANTS_H_
