// A text view. Headless text is measured at a fixed advance per character
// (kCharWidth) and line height (kLineHeight); a multi-line label wraps at
// its maximum width.
//
//   auto* label = parent->AddChildView(std::make_unique<views::Label>(
//       text, views::style::CONTEXT_DIALOG_BODY_TEXT, views::style::STYLE_SECONDARY));
//   label->SetMultiLine(true);
//   label->SetMaximumWidth(280);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_LABEL_H_
#define STANDIN_UI_VIEWS_CONTROLS_LABEL_H_

#include <optional>
#include <string>

#include "ui/color/color_id.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/font_list.h"
#include "ui/gfx/text_constants.h"
#include "ui/views/view.h"

namespace views {

namespace style {
// Text contexts and styles by the platform's numbers.
inline constexpr int CONTEXT_DIALOG_BODY_TEXT = 5;
inline constexpr int STYLE_PRIMARY = 4096;
inline constexpr int STYLE_SECONDARY = 4097;
inline constexpr int STYLE_HINT = 4104;
inline constexpr int CONTEXT_LABEL = 2;
inline constexpr int STYLE_LINK = 4107;
}  // namespace style

enum class HorizontalAlignment { kLeft, kCenter, kRight };

class Label : public View {
  VIEWS_METADATA("Label", View)

 public:
  static constexpr int kCharWidth = 7;
  static constexpr int kLineHeight = 16;

  Label();
  explicit Label(std::u16string text,
                 int text_context = style::CONTEXT_DIALOG_BODY_TEXT,
                 int text_style = style::STYLE_PRIMARY);
  ~Label() override;

  const std::u16string& GetText() const { return text_; }
  void SetText(std::u16string text) { text_ = std::move(text); }
  int GetTextContext() const { return text_context_; }
  int GetTextStyle() const { return text_style_; }
  void SetMultiLine(bool multi_line) { multi_line_ = multi_line; }
  bool GetMultiLine() const { return multi_line_; }
  // 0: none.
  void SetMaximumWidth(int width) { maximum_width_ = width; }
  int GetMaximumWidth() const { return maximum_width_; }
  void SetHorizontalAlignment(HorizontalAlignment alignment) {
    alignment_ = alignment;
  }
  HorizontalAlignment GetHorizontalAlignment() const { return alignment_; }

  // The platform's base UI font, which a label draws in unless given
  // another. (Preferred sizes keep the fixed advance above.)
  static const gfx::FontList& GetDefaultFontList();
  void SetFontList(const gfx::FontList& font_list) { font_list_ = font_list; }
  const gfx::FontList& font_list() const { return font_list_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  std::u16string text_;
  int text_context_ = style::CONTEXT_DIALOG_BODY_TEXT;
  int text_style_ = style::STYLE_PRIMARY;
  bool multi_line_ = false;
  int maximum_width_ = 0;
  HorizontalAlignment alignment_ = HorizontalAlignment::kCenter;

  gfx::FontList font_list_;

  // Selection: a selectable label lets the user select and copy its text.
 public:
  void SetSelectable(bool selectable) { selectable_ = selectable; }
  bool GetSelectable() const { return selectable_; }

 private:
  bool selectable_ = false;

  // The text colour, by id of the colour provider; unset: the style's.
 public:
  void SetEnabledColorId(ui::ColorId color_id) { enabled_color_id_ = color_id; }
  std::optional<ui::ColorId> GetEnabledColorId() const {
    return enabled_color_id_;
  }
  // The text colour as a colour already resolved; unset until given.
  void SetEnabledColor(SkColor color) { enabled_color_ = color; }
  std::optional<SkColor> GetEnabledColor() const { return enabled_color_; }

 private:
  std::optional<ui::ColorId> enabled_color_id_;
  std::optional<SkColor> enabled_color_;

  // Shortening and colours over a known background: a label that elides
  // may shrink to nothing; one that does not keeps its preferred width.
 public:
  void SetElideBehavior(gfx::ElideBehavior behavior) { elide_ = behavior; }
  gfx::Size GetMinimumSize() const;
  void SetBackgroundColor(SkColor color) { background_color_ = color; }
  std::optional<SkColor> GetBackgroundColor() const {
    return background_color_;
  }
  // Whether the text colour is adjusted to read well on the background.
  void SetAutoColorReadabilityEnabled(bool enabled) {
    auto_color_readability_ = enabled;
  }
  bool GetAutoColorReadabilityEnabled() const {
    return auto_color_readability_;
  }

 private:
  gfx::ElideBehavior elide_ = gfx::ELIDE_TAIL;
  std::optional<SkColor> background_color_;
  bool auto_color_readability_ = true;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_LABEL_H_
