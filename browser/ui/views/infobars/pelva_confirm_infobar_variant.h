// The system's view of a confirm notice: the platform's confirm infobar
// view, under its own class so the system's notices can be told apart.
//
//   manager->AddInfoBar(
//       std::make_unique<PelvaConfirmInfoBarVariant>(std::move(delegate)));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_
#define BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_

#include <memory>

#include "chrome/browser/ui/views/infobars/confirm_infobar.h"

class PelvaConfirmInfoBarVariant : public ConfirmInfoBar {
 public:
  // REQUIRES: `delegate` is not null.
  explicit PelvaConfirmInfoBarVariant(
      std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate);
  ~PelvaConfirmInfoBarVariant() override;
};

#endif  // BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_
