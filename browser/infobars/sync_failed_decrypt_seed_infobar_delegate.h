// The notice that the stored sync seed can no longer be decrypted. OK opens
// the sync settings page; Cancel stops the notice for good
// ("pelva_sync_v2.failed_decrypt_seed_notice_dismissed"); the close button
// only hides it until the next occasion.
//
//   SyncFailedDecryptSeedInfoBarDelegate::MaybeCreate(manager, browser);
//
// Threading: the UI thread.

#ifndef BROWSER_INFOBARS_SYNC_FAILED_DECRYPT_SEED_INFOBAR_DELEGATE_H_
#define BROWSER_INFOBARS_SYNC_FAILED_DECRYPT_SEED_INFOBAR_DELEGATE_H_

#include <string>

#include "components/infobars/core/confirm_infobar_delegate.h"

class Browser;

namespace infobars {
class InfoBarManager;
}

class SyncFailedDecryptSeedInfoBarDelegate
    : public infobars::ConfirmInfoBarDelegate {
 public:
  static constexpr InfoBarIdentifier kIdentifier =
      static_cast<InfoBarIdentifier>(505);

  // Adds the notice to `manager` when the window's profile has a sync chain
  // service whose stored seed does not decrypt; nothing while the service
  // has no encryptor yet. REQUIRES: `manager` and `browser` are not null.
  static void MaybeCreate(infobars::InfoBarManager* manager, Browser* browser);

  SyncFailedDecryptSeedInfoBarDelegate(
      const SyncFailedDecryptSeedInfoBarDelegate&) = delete;
  SyncFailedDecryptSeedInfoBarDelegate& operator=(
      const SyncFailedDecryptSeedInfoBarDelegate&) = delete;
  ~SyncFailedDecryptSeedInfoBarDelegate() override;

  // infobars::ConfirmInfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  const gfx::VectorIcon& GetVectorIcon() const override;
  std::u16string GetMessageText() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;
  bool Accept() override;
  bool Cancel() override;

 private:
  // `browser` outlives its tabs' infobars.
  explicit SyncFailedDecryptSeedInfoBarDelegate(Browser* browser);

  Browser* const browser_;
};

#endif  // BROWSER_INFOBARS_SYNC_FAILED_DECRYPT_SEED_INFOBAR_DELEGATE_H_
