/*
 * Each derivation returns a new list and leaves its source unchanged; all of them reach the
 * constructor's size check through Derive.
 */
#include "ui/gfx/font_list.h"

#include "base/check_op.h"

namespace gfx {

FontList::FontList(int font_size, int font_style, Font::Weight weight)
    : font_size_(font_size), font_style_(font_style), weight_(weight) {
  CHECK_GE(font_size, 1);
}

FontList FontList::Derive(int size_delta,
                          int font_style,
                          Font::Weight weight) const {
  return FontList(font_size_ + size_delta, font_style, weight);
}

FontList FontList::DeriveWithSizeDelta(int size_delta) const {
  return Derive(size_delta, font_style_, weight_);
}

FontList FontList::DeriveWithWeight(Font::Weight weight) const {
  return Derive(0, font_style_, weight);
}

FontList FontList::DeriveWithHeightUpperBound(int height) const {
  FontList font_list = *this;
  // Each step lowers the height by one: from size 13, a bound of 10 stops at size 8. The size test
  // ends the loop before Derive could fail its check.
  while (font_list.GetHeight() > height && font_list.font_size_ > 1) {
    font_list = font_list.DeriveWithSizeDelta(-1);
  }
  return font_list;
}

int FontList::GetStringWidth(const std::u16string& text) const {
  // Halving comes before multiplying: at size 7 three units take 3 * 4 = 12, not 13.
  return static_cast<int>(text.size()) * ((font_size_ + kLineGap) / 2);
}

int GetStringWidth(const std::u16string& text, const FontList& font_list) {
  return font_list.GetStringWidth(text);
}

}  // namespace gfx
