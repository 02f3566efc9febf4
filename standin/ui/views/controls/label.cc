/*
 * Measures text by arithmetic on its length, not by the font, so sizes stay the same whatever font
 * list is set. The minimum size builds on the preferred one.
 */
#include "ui/views/controls/label.h"

#include <algorithm>

namespace views {

Label::Label() = default;

Label::Label(std::u16string text, int text_context, int text_style)
    : text_(std::move(text)),
      text_context_(text_context),
      text_style_(text_style) {}

Label::~Label() = default;

// static
const gfx::FontList& Label::GetDefaultFontList() {
  static const gfx::FontList font_list;
  return font_list;
}

gfx::Size Label::CalculatePreferredSize() const {
  const int width = static_cast<int>(text_.size()) * kCharWidth;
  if (!multi_line_ || maximum_width_ <= 0 || width <= maximum_width_) {
    return gfx::Size(width, kLineHeight);
  }
  // Rounds up to whole lines: 50 characters are 350 wide, so a maximum of 280 gives (350 + 279) /
  // 280 = 2 lines, 32 high.
  const int lines = (width + maximum_width_ - 1) / maximum_width_;
  return gfx::Size(maximum_width_, lines * kLineHeight);
}

gfx::Size Label::GetMinimumSize() const {
  const gfx::Size preferred = GetPreferredSize();
  return elide_ == gfx::NO_ELIDE ? preferred
                                 : gfx::Size(0, preferred.height());
}

}  // namespace views
