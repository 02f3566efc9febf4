// The colour a text of a context and style is drawn in.
//
//   ui::ColorId id = views::TypographyProvider::Get().GetColorId(
//       views::style::CONTEXT_DIALOG_BODY_TEXT, views::style::STYLE_PRIMARY);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_STYLE_TYPOGRAPHY_H_
#define STANDIN_UI_VIEWS_STYLE_TYPOGRAPHY_H_

#include "ui/color/color_id.h"
#include "ui/views/controls/label.h"

namespace views {

class TypographyProvider {
 public:
  static const TypographyProvider& Get() {
    static const TypographyProvider provider;
    return provider;
  }

  // Secondary and hint texts are subdued; the rest is the label colour.
  ui::ColorId GetColorId(int context, int style) const {
    return style == style::STYLE_SECONDARY || style == style::STYLE_HINT
               ? ui::kColorLabelForegroundSecondary
               : ui::kColorLabelForeground;
  }
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_STYLE_TYPOGRAPHY_H_
