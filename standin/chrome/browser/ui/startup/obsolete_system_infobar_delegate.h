// The platform's warning that the operating system is, or soon is, out of
// support, and the start-up step that shows it in the first window's tab.
// An embedder may build the warning itself.
//
//   ObsoleteSystemInfoBarDelegate::SetEmbedderCreator(&CreateMyWarning);
//   MaybeShowObsoleteSystemInfoBar(manager, local_state);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_STARTUP_OBSOLETE_SYSTEM_INFOBAR_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_STARTUP_OBSOLETE_SYSTEM_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/confirm_infobar_delegate.h"

class PrefService;

namespace infobars {
class InfoBarManager;
}

class ObsoleteSystemInfoBarDelegate : public infobars::ConfirmInfoBarDelegate {
 public:
  using Creator = void (*)(infobars::InfoBarManager* manager);

  // Adds the warning to `manager`: the embedder's creator's, when one is
  // installed, else the platform's own. REQUIRES: `manager` is not null.
  static void Create(infobars::InfoBarManager* manager);
  // Null restores the platform's.
  static void SetEmbedderCreator(Creator creator);

  ObsoleteSystemInfoBarDelegate();
  ~ObsoleteSystemInfoBarDelegate() override;

  // infobars::ConfirmInfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  bool ShouldExpire(const NavigationDetails& details) const override;
  std::u16string GetMessageText() const override;
  int GetButtons() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;
};

// Warns in `manager`'s tab when the system is obsolete now or soon, unless
// `local_state` suppresses the warning. Nothing without either.
void MaybeShowObsoleteSystemInfoBar(infobars::InfoBarManager* manager,
                                    PrefService* local_state);

#endif  // STANDIN_CHROME_BROWSER_UI_STARTUP_OBSOLETE_SYSTEM_INFOBAR_DELEGATE_H_
