// A font's style and weight values, as font lists are derived with them.
//
//   font_list.Derive(-1, gfx::Font::NORMAL, gfx::Font::Weight::NORMAL);
//
// Plain values.

#ifndef STANDIN_UI_GFX_FONT_H_
#define STANDIN_UI_GFX_FONT_H_

namespace gfx {

class Font {
 public:
  // Style bits.
  enum FontStyle { NORMAL = 0, ITALIC = 1, UNDERLINE = 2 };

  // The CSS weights.
  enum class Weight {
    INVALID = -1,
    THIN = 100,
    EXTRA_LIGHT = 200,
    LIGHT = 300,
    NORMAL = 400,
    MEDIUM = 500,
    SEMIBOLD = 600,
    BOLD = 700,
    EXTRA_BOLD = 800,
    BLACK = 900,
  };
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_FONT_H_
