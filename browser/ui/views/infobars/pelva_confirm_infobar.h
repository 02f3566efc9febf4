// The system's confirm infobar: the platform's OK and Cancel buttons, plus
// the checkbox a system delegate may offer and a close button the delegate
// may take over. The press steps stand for the user's clicks.
//
//   infobars::InfoBar* shown = manager->AddInfoBar(
//       std::make_unique<PelvaConfirmInfoBar>(std::move(delegate)));
//   static_cast<PelvaConfirmInfoBar*>(shown)->CloseButtonPressed();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_
#define BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_

#include <memory>

#include "browser/infobars/pelva_confirm_infobar_delegate.h"
#include "components/infobars/core/infobar.h"

class PelvaConfirmInfoBar : public infobars::InfoBar {
 public:
  // REQUIRES: `delegate` is not null.
  explicit PelvaConfirmInfoBar(
      std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate);
  PelvaConfirmInfoBar(const PelvaConfirmInfoBar&) = delete;
  PelvaConfirmInfoBar& operator=(const PelvaConfirmInfoBar&) = delete;
  ~PelvaConfirmInfoBar() override;

  PelvaConfirmInfoBarDelegate* GetDelegate() const;

  // The user's clicks; each may destroy the infobar. REQUIRES: for a button
  // or the checkbox, that the delegate shows it.
  void OkButtonPressed();
  void CancelButtonPressed();
  void CheckboxPressed(bool checked);
  // Unless the delegate takes over, it hears of the dismissal and the
  // infobar goes.
  void CloseButtonPressed();
};

#endif  // BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_H_
