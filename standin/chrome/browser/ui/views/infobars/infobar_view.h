// An infobar that is also a view: it paints to its own layer with its
// children clipped to it, opens to a target height when shown and closes
// when hidden (at once here: nothing is animated headless), and is hosted
// by a window's infobar container while its owner keeps it.
//
//   class MyInfoBar : public InfoBarView { ... };
//   auto* shown = static_cast<MyInfoBar*>(manager->AddInfoBar(
//       std::make_unique<MyInfoBar>(std::move(delegate))));
//   container->AddInfoBar(shown);  // shows it
//
// The owner (the tab's infobar manager) owns it; the container's tree only
// hosts it, and it leaves that tree when it goes.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_VIEW_H_

#include <memory>

#include "components/infobars/core/infobar.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/view.h"

namespace views {
class FocusManager;
}

class InfoBarView : public infobars::InfoBar, public views::View {
  VIEWS_METADATA_DECLARED_IN("InfoBarView",
                             "chrome/browser/ui/views/infobars/infobar_view",
                             views::View)

 public:
  // REQUIRES: `delegate` is not null.
  explicit InfoBarView(std::unique_ptr<infobars::InfoBarDelegate> delegate);
  InfoBarView(const InfoBarView&) = delete;
  InfoBarView& operator=(const InfoBarView&) = delete;
  ~InfoBarView() override;

  // The height a shown infobar has: the layout provider's infobar height.
  int target_height() const { return target_height_; }
  // The height now: the target height while shown, 0 otherwise.
  int computed_height() const { return shown_ ? target_height_ : 0; }
  bool shown() const { return shown_; }

  // The horizontal space between an infobar's elements.
  static int GetElementSpacing();
  // The space around the close button.
  static gfx::Insets GetCloseButtonSpacing();
  // The vertical margins of an infobar's labels and of its controls.
  static gfx::Insets GetLabelMargins();
  static gfx::Insets GetControlMargins();

 protected:
  // The y that centres `view` vertically in the current height.
  int OffsetY(const views::View* view) const;

  // infobars::InfoBar: opens and closes the infobar. A kind with steps of
  // its own runs these first.
  void PlatformSpecificShow(bool animate) override;
  void PlatformSpecificHide(bool animate) override;

  // views::View: no wider than its children need; the current height.
  gfx::Size CalculatePreferredSize() const override;

 private:
  const int target_height_;
  bool shown_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_VIEW_H_
