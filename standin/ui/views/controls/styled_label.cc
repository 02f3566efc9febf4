/*
 * Keeps a text and the styled ranges laid over it, and finds links by scanning those ranges for a
 * callback. Links have no list of their own, so their numbers count only ranges with a callback.
 * The text has to be set before its ranges, which are checked against it when added.
 */
#include "ui/views/controls/styled_label.h"

#include <algorithm>

#include "base/check.h"

namespace views {

// static
StyledLabel::RangeStyleInfo StyledLabel::RangeStyleInfo::CreateForLink(
    base::RepeatingClosure callback) {
  RangeStyleInfo info;
  info.callback = std::move(callback);
  return info;
}

StyledLabel::StyledLabel() = default;

StyledLabel::~StyledLabel() = default;

void StyledLabel::AddStyleRange(const gfx::Range& range, RangeStyleInfo style) {
  CHECK_LE(range.start, range.end);
  CHECK_LE(range.end, text_.size());
  ranges_.push_back({range, std::move(style)});
}

size_t StyledLabel::GetLinkCount() const {
  size_t count = 0;
  for (const StyledRange& r : ranges_) {
    count += !r.style.callback.is_null();
  }
  return count;
}

const StyledLabel::StyledRange& StyledLabel::Link(size_t index) const {
  for (const StyledRange& r : ranges_) {
    // The index drops only at links, because && stops at a null callback. With ranges plain, link,
    // plain, link, index 1 finds the fourth.
    if (!r.style.callback.is_null() && index-- == 0) {
      return r;
    }
  }
  CHECK(false) << "no link " << index;
  return ranges_.front();
}

std::u16string StyledLabel::GetLinkText(size_t index) const {
  const gfx::Range& range = Link(index).range;
  return text_.substr(range.start, range.end - range.start);
}

void StyledLabel::ClickLinkForTesting(size_t index) {
  Link(index).style.callback.Run();
}

void StyledLabel::SizeToFit(int fixed_width) {
  // Stored before the size is asked for, since CalculatePreferredSize() reads it.
  fixed_width_ = fixed_width;
  const gfx::Size size = GetPreferredSize();
  SetBoundsRect(
      gfx::Rect(bounds().x(), bounds().y(), size.width(), size.height()));
}

gfx::Size StyledLabel::CalculatePreferredSize() const {
  const int width = static_cast<int>(text_.size()) * Label::kCharWidth;
  if (fixed_width_ <= 0) {
    return gfx::Size(width, Label::kLineHeight);
  }
  // Whole lines of the fixed width.
  const int lines = std::max(1, (width + fixed_width_ - 1) / fixed_width_);
  // 50 characters are 350 wide, so a fixed width of 100 takes 4 lines, 64 high. Empty text still
  // takes one line.
  return gfx::Size(fixed_width_, lines * Label::kLineHeight);
}

}  // namespace views
