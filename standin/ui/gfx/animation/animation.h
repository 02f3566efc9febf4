// Animation settings of the whole UI: whether the user asked the system
// for reduced motion (tests set it).
//
//   if (!gfx::Animation::PrefersReducedMotion()) StartPulse();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_GFX_ANIMATION_ANIMATION_H_
#define STANDIN_UI_GFX_ANIMATION_ANIMATION_H_

namespace gfx {

class Animation {
 public:
  Animation() = delete;

  // False unless set.
  static bool PrefersReducedMotion() { return PrefersReducedMotionValue(); }
  static void SetPrefersReducedMotionForTesting(bool prefers) {
    PrefersReducedMotionValue() = prefers;
  }

 private:
  static bool& PrefersReducedMotionValue() {
    static bool prefers = false;
    return prefers;
  }
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_ANIMATION_ANIMATION_H_
