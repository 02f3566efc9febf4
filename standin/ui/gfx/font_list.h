// A font list: size, style and weight, with fixed metrics so that layout
// and badge geometry are exact without a font engine. At size S a line is
// S + 2 high (kLineGap) and every UTF-16 unit is (S + 2) / 2 wide (integer
// division). A default-made list is the platform's base UI font: size 13
// (kBaseFontSize), normal style and weight.
//
//   gfx::FontList header = gfx::FontList().Derive(1, gfx::Font::NORMAL,
//                                                 gfx::Font::Weight::SEMIBOLD);
//   header.GetFontSize();  // 14
//
// A plain value; any thread.

#ifndef STANDIN_UI_GFX_FONT_LIST_H_
#define STANDIN_UI_GFX_FONT_LIST_H_

#include <string>

#include "ui/gfx/font.h"

namespace gfx {

class FontList {
 public:
  static constexpr int kBaseFontSize = 13;
  static constexpr int kLineGap = 2;

  FontList() = default;
  FontList(int font_size, int font_style, Font::Weight weight);

  // REQUIRES: the derived size is at least 1 (checked).
  FontList Derive(int size_delta, int font_style, Font::Weight weight) const;
  FontList DeriveWithSizeDelta(int size_delta) const;
  FontList DeriveWithWeight(Font::Weight weight) const;
  // The largest size not above this one whose height is at most `height`
  // (size 1 at the least).
  FontList DeriveWithHeightUpperBound(int height) const;

  int GetFontSize() const { return font_size_; }
  int GetFontStyle() const { return font_style_; }
  Font::Weight GetFontWeight() const { return weight_; }
  int GetHeight() const { return font_size_ + kLineGap; }
  // The advance of `text` on one line.
  int GetStringWidth(const std::u16string& text) const;

  bool operator==(const FontList&) const = default;

 private:
  int font_size_ = kBaseFontSize;
  int font_style_ = Font::NORMAL;
  Font::Weight weight_ = Font::Weight::NORMAL;
};

// The advance of `text` in `font_list` on one line.
int GetStringWidth(const std::u16string& text, const FontList& font_list);

}  // namespace gfx

#endif  // STANDIN_UI_GFX_FONT_LIST_H_
