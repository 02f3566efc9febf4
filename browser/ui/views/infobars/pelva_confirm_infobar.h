// The system's confirm infobar: the delegate's icon, message, OK and Cancel
// buttons and link, plus the checkbox a system delegate may offer and a
// close button the delegate may take over. The press steps are what the
// children's clicks run.
//
//   infobars::InfoBar* shown = manager->AddInfoBar(
//       std::make_unique<PelvaConfirmInfoBar>(std::move(delegate)));
//   static_cast<PelvaConfirmInfoBar*>(shown)->CloseButtonPressed();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_
#define BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_

#include <memory>
#include <utility>

#include "base/memory/weak_ptr.h"
#include "browser/infobars/pelva_confirm_infobar_delegate.h"
#include "chrome/browser/ui/views/infobars/infobar_view.h"

namespace ui {
class Event;
}

namespace views {
class Checkbox;
class ExternalFocusTracker;
class ImageView;
class Label;
class Link;
class MdTextButton;
class VectorImageButton;
}  // namespace views

class PelvaConfirmInfoBar : public InfoBarView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaConfirmInfoBar",
      "pelva/browser/ui/views/infobars/pelva_confirm_infobar",
      InfoBarView)

 public:
  // The gap between the last button and the checkbox.
  static constexpr int kCheckboxSpacing = 20;
  static constexpr int kCloseIconSize = 20;
  static constexpr char kAccessibleKeyShortcut[] = "Alt+Shift+A";

  // REQUIRES: `delegate` is not null.
  explicit PelvaConfirmInfoBar(
      std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate);
  PelvaConfirmInfoBar(const PelvaConfirmInfoBar&) = delete;
  PelvaConfirmInfoBar& operator=(const PelvaConfirmInfoBar&) = delete;
  ~PelvaConfirmInfoBar() override;

  PelvaConfirmInfoBarDelegate* GetDelegate() const;

  // What the children's clicks run; each may destroy the infobar.
  // REQUIRES: for a button or the checkbox, that the delegate shows it.
  void OkButtonPressed();
  void CancelButtonPressed();
  void CheckboxPressed(bool checked);
  // Opens the link where the click's flags ask.
  void LinkClicked(const ui::Event& event);
  // Unless the delegate takes over, it hears of the dismissal and the
  // infobar goes.
  void CloseButtonPressed();

  // Shares `available` width between the label and the link: the narrower
  // preferred width is served first, each getting at most its preferred
  // width and at most an equal share of what is left. Negative inputs count
  // as 0. Returns {label width, link width}.
  static std::pair<int, int> ShareWidth(int available,
                                        int label_width,
                                        int link_width);

  // The children; null where the delegate has none (the link is always
  // there).
  views::ImageView* icon() const { return icon_; }
  views::Label* label() const { return label_; }
  views::MdTextButton* ok_button() const { return ok_button_; }
  views::MdTextButton* cancel_button() const { return cancel_button_; }
  views::Link* link() const { return link_; }
  views::Checkbox* checkbox() const { return checkbox_; }
  views::VectorImageButton* close_button() const { return close_button_; }

  // views::View:
  void Layout() override;
  void OnThemeChanged() override;

 protected:
  // InfoBarView: on show, tracks the window's focus and raises an
  // accessibility alert; on hide, stops and gives the focus back.
  void PlatformSpecificShow(bool animate) override;
  void PlatformSpecificHide(bool animate) override;
  gfx::Size CalculatePreferredSize() const override;

  // Where the elements start and end.
  int GetStartX() const;
  int GetEndX() const;
  // The gap between a label and what follows it on the row.
  static int RelatedLabelSpacing();

 private:
  // The width of everything on the row but the label and the link.
  int NonLabelWidth() const;

  views::ImageView* icon_ = nullptr;
  views::Label* label_ = nullptr;
  views::MdTextButton* ok_button_ = nullptr;
  views::MdTextButton* cancel_button_ = nullptr;
  views::Link* link_ = nullptr;
  views::Checkbox* checkbox_ = nullptr;
  views::VectorImageButton* close_button_ = nullptr;
  std::unique_ptr<views::ExternalFocusTracker> focus_tracker_;
  base::WeakPtrFactory<PelvaConfirmInfoBar> weak_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_
