// A thin vertical bar with fully rounded ends, set between controls. Its
// corner radius is half its width in device pixels, its colour the
// separator colour of the colour provider unless one is set, and it
// prefers 1 point wide by its preferred height, plus its insets.
//
//   auto* separator =
//       container->AddChildView(std::make_unique<RoundedSeparator>());
//   separator->SetPreferredSize(gfx::Size(7, 16));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_ROUNDED_SEPARATOR_H_
#define BROWSER_UI_VIEWS_ROUNDED_SEPARATOR_H_

#include <optional>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/views/view.h"

class RoundedSeparator : public views::View {
  VIEWS_METADATA_DECLARED_IN("RoundedSeparator",
                             "pelva/browser/ui/views/rounded_separator",
                             views::View)

 public:
  RoundedSeparator();
  RoundedSeparator(const RoundedSeparator&) = delete;
  RoundedSeparator& operator=(const RoundedSeparator&) = delete;
  ~RoundedSeparator() override;

  // Paints in `color` from now on, without asking the colour provider.
  void SetColor(SkColor color);

  // views::View:
  void OnPaint(gfx::Canvas* canvas) override;

 protected:
  // views::View:
  gfx::Size CalculatePreferredSize() const override;

 private:
  int preferred_height_ = 1;
  std::optional<SkColor> color_;
};

#endif  // BROWSER_UI_VIEWS_ROUNDED_SEPARATOR_H_
