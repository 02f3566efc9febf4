// The system's confirm infobar laid out for a notice with one answer: the
// link right behind the message and the OK button at the far end.
//
//   manager->AddInfoBar(
//       std::make_unique<PelvaConfirmInfoBarVariant>(std::move(delegate)));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_
#define BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_

#include <memory>

#include "browser/ui/views/infobars/pelva_confirm_infobar.h"

class PelvaConfirmInfoBarVariant : public PelvaConfirmInfoBar {
 public:
  // REQUIRES: `delegate` is not null and has no Cancel button (checked).
  explicit PelvaConfirmInfoBarVariant(
      std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate);
  ~PelvaConfirmInfoBarVariant() override;

  // PelvaConfirmInfoBar:
  void Layout() override;
};

#endif  // BROWSER_UI_VIEWS_INFOBARS_PELVA_CONFIRM_INFOBAR_VARIANT_H_
