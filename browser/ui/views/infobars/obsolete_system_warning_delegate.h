// The system's delegate of the platform's obsolete-system warning: a link to
// the help page on updates, and a checkbox to stop the warning for good,
// whose use is confirmed in a dialog before the warning is silenced.
//
//   manager->AddInfoBar(std::make_unique<PelvaConfirmInfoBar>(
//       std::make_unique<ObsoleteSystemWarningDelegate>()));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_OBSOLETE_SYSTEM_WARNING_DELEGATE_H_
#define BROWSER_UI_VIEWS_INFOBARS_OBSOLETE_SYSTEM_WARNING_DELEGATE_H_

#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "browser/infobars/pelva_confirm_infobar_delegate.h"

// The help page's section on updates and supported systems.
inline constexpr char kObsoleteSystemHelpAnchor[] = "#actualizaciones";

class ObsoleteSystemWarningDelegate : public PelvaConfirmInfoBarDelegate {
 public:
  ObsoleteSystemWarningDelegate();
  ~ObsoleteSystemWarningDelegate() override;

  // infobars::InfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  std::u16string GetLinkText() const override;
  GURL GetLinkURL() const override;
  // The warning stays until the user closes it.
  bool ShouldExpire(const NavigationDetails& details) const override;

  // infobars::ConfirmInfoBarDelegate:
  std::u16string GetMessageText() const override;
  int GetButtons() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;

  // PelvaConfirmInfoBarDelegate:
  bool OffersCheckbox() const override;
  std::u16string GetCheckboxLabel() const override;
  // With the checkbox checked, asks first (and keeps the warning until the
  // user answers); otherwise lets it close.
  bool HandleCloseRequest() override;

 private:
  // True: the warning is silenced for good. Either way it goes.
  void OnConfirmDialogAnswered(bool suppress);

  base::WeakPtrFactory<ObsoleteSystemWarningDelegate> weak_factory_{this};
};

namespace infobars {
class InfoBarManager;
}

// The platform's warning built as the system's: this delegate in the
// system's confirm infobar, added to `manager`.
void CreateObsoleteSystemWarning(infobars::InfoBarManager* manager);

// Shows the confirmation dialog over the most recently active browser window;
// it runs `callback` once, true when the user confirms. Without a window the
// callback is dropped unrun.
void ShowObsoleteSystemConfirmDialog(base::OnceCallback<void(bool)> callback);

#endif  // BROWSER_UI_VIEWS_INFOBARS_OBSOLETE_SYSTEM_WARNING_DELEGATE_H_
