// The view of a confirm infobar: its message, its buttons, its link and its
// close button. Drawing is not stood in; the press steps stand for the
// user's clicks and remove the infobar when the delegate answers so.
//
//   auto infobar = std::make_unique<ConfirmInfoBar>(std::move(delegate));
//   ConfirmInfoBar* shown = static_cast<ConfirmInfoBar*>(
//       manager->AddInfoBar(std::move(infobar)));
//   if (shown) shown->OkButtonPressed();  // `shown` may be gone now
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_CONFIRM_INFOBAR_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_CONFIRM_INFOBAR_H_

#include <memory>

#include "components/infobars/core/confirm_infobar_delegate.h"
#include "components/infobars/core/infobar.h"

class ConfirmInfoBar : public infobars::InfoBar {
 public:
  // REQUIRES: `delegate` is not null.
  explicit ConfirmInfoBar(
      std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate);
  ~ConfirmInfoBar() override;

  infobars::ConfirmInfoBarDelegate* GetDelegate() const;

  // The buttons shown: a mask of the delegate's InfoBarButton values.
  int buttons() const { return GetDelegate()->GetButtons(); }

  // The user's clicks. REQUIRES: shown by a manager; for a button, that it
  // is shown.
  void OkButtonPressed();
  void CancelButtonPressed();
  void LinkClicked();
  void CloseButtonPressed();
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_CONFIRM_INFOBAR_H_
