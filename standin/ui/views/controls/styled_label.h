// A text view whose ranges carry their own style, some of them links.
//
//   auto* label = parent->AddChildView(std::make_unique<views::StyledLabel>());
//   label->SetText(text);
//   label->AddStyleRange(gfx::Range(0, 4),
//       views::StyledLabel::RangeStyleInfo::CreateForLink(callback));
//   label->ClickLinkForTesting(0);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_STYLED_LABEL_H_
#define STANDIN_UI_VIEWS_CONTROLS_STYLED_LABEL_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "ui/views/controls/label.h"
#include "ui/views/view.h"

namespace gfx {

// [start, end) in UTF-16 units.
struct Range {
  size_t start = 0;
  size_t end = 0;
  bool operator==(const Range&) const = default;
};

}  // namespace gfx

namespace views {

class StyledLabel : public View {
  VIEWS_METADATA("StyledLabel", View)

 public:
  struct RangeStyleInfo {
    static RangeStyleInfo CreateForLink(base::RepeatingClosure callback);
    // std::nullopt-like: 0 keeps the label's default style.
    int text_style = 0;
    base::RepeatingClosure callback;  // set for a link
    // The range's own font in place of the style's.
    std::optional<gfx::FontList> custom_font;
  };

  StyledLabel();
  ~StyledLabel() override;

  void SetText(std::u16string text) { text_ = std::move(text); }
  const std::u16string& GetText() const { return text_; }
  void SetTextContext(int context) { text_context_ = context; }
  int GetTextContext() const { return text_context_; }
  void SetDefaultTextStyle(int style) { default_text_style_ = style; }
  int GetDefaultTextStyle() const { return default_text_style_; }
  void AddStyleRange(const gfx::Range& range, RangeStyleInfo style);

  struct StyledRange {
    gfx::Range range;
    RangeStyleInfo style;
  };
  const std::vector<StyledRange>& style_ranges() const { return ranges_; }
  // The text of link number `index` (in the order added).
  std::u16string GetLinkText(size_t index) const;
  size_t GetLinkCount() const;

  // Fixes the label's width at `fixed_width` and its size at what the text
  // needs at that width.
  void SizeToFit(int fixed_width);
  int fixed_width() const { return fixed_width_; }
  void SetHorizontalAlignment(HorizontalAlignment alignment) {
    horizontal_alignment_ = alignment;
  }
  HorizontalAlignment GetHorizontalAlignment() const {
    return horizontal_alignment_;
  }
  // Activates link number `index`. REQUIRES: index < GetLinkCount().
  void ClickLinkForTesting(size_t index);

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  const StyledRange& Link(size_t index) const;

  std::u16string text_;
  int text_context_ = style::CONTEXT_DIALOG_BODY_TEXT;
  int default_text_style_ = style::STYLE_PRIMARY;
  std::vector<StyledRange> ranges_;
  int fixed_width_ = 0;  // 0: as wide as the text
  HorizontalAlignment horizontal_alignment_ = HorizontalAlignment::kCenter;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_STYLED_LABEL_H_
