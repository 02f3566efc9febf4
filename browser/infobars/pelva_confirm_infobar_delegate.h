// A confirm notice of the system's own: besides the platform's message,
// buttons and link, it may offer a checkbox and may take over the close
// button (to ask before the notice goes, say). The system's confirm infobar
// view reads these.
//
//   class MyDelegate : public PelvaConfirmInfoBarDelegate {
//     bool OffersCheckbox() const override { return true; }
//     ...
//   };
//
// Threading: the UI thread.

#ifndef BROWSER_INFOBARS_PELVA_CONFIRM_INFOBAR_DELEGATE_H_
#define BROWSER_INFOBARS_PELVA_CONFIRM_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/confirm_infobar_delegate.h"

class PelvaConfirmInfoBarDelegate : public infobars::ConfirmInfoBarDelegate {
 public:
  ~PelvaConfirmInfoBarDelegate() override = default;

  // Whether the notice shows a checkbox; none by default.
  virtual bool OffersCheckbox() const { return false; }
  // The checkbox's text. REQUIRES: OffersCheckbox().
  virtual std::u16string GetCheckboxLabel() const { return std::u16string(); }
  // The checkbox changed; by default its new state is kept.
  virtual void OnCheckboxToggled(bool checked) { checkbox_checked_ = checked; }
  // The close button was pressed. True: the delegate takes over and the
  // notice stays for now (it is not told it was dismissed).
  virtual bool HandleCloseRequest() { return false; }

  bool checkbox_checked() const { return checkbox_checked_; }

 protected:
  PelvaConfirmInfoBarDelegate() = default;

 private:
  bool checkbox_checked_ = false;
};

#endif  // BROWSER_INFOBARS_PELVA_CONFIRM_INFOBAR_DELEGATE_H_
