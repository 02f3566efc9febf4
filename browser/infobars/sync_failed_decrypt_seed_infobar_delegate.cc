/*
 * Offers the user a way to the sync settings when the profile's stored seed cannot be read.
 * MaybeCreate asks the sync service about the seed and, if it is unreadable, passes a delegate to
 * the infobar manager. The delegate keeps the window so that its buttons can act later: OK opens a
 * page there, Cancel sets a pref of the window's profile.
 */
#include "browser/infobars/sync_failed_decrypt_seed_infobar_delegate.h"

#include <memory>

#include "browser/infobars/pelva_sync_infobar_resources.h"
#include "browser/sync/pelva_sync_alerts_service.h"
#include "chrome/browser/infobars/confirm_infobar_creator.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/common/webui_url_constants.h"
#include "components/infobars/core/infobar_manager.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

// static
void SyncFailedDecryptSeedInfoBarDelegate::MaybeCreate(
    infobars::InfoBarManager* manager,
    Browser* browser) {
  syncer::PelvaSyncServiceImpl* sync =
      GetPelvaSyncServiceIfAllowed(browser->profile());
  // The order matters: the service may be null, and the seed is judged only once there is an
  // encryptor, so a service still without one is not taken for a failed decryption.
  if (!sync || !sync->encryptor() || !IsPelvaSyncSeedUnreadable(*sync)) {
    return;
  }
  // `new` is used because the constructor is private. The delegate's ownership passes to the
  // infobar, and the infobar's to the manager.
  manager->AddInfoBar(CreateConfirmInfoBar(std::unique_ptr<
      infobars::ConfirmInfoBarDelegate>(
      new SyncFailedDecryptSeedInfoBarDelegate(browser))));
}

SyncFailedDecryptSeedInfoBarDelegate::SyncFailedDecryptSeedInfoBarDelegate(
    Browser* browser)
    : browser_(browser) {}

SyncFailedDecryptSeedInfoBarDelegate::~SyncFailedDecryptSeedInfoBarDelegate() =
    default;

infobars::InfoBarDelegate::InfoBarIdentifier
SyncFailedDecryptSeedInfoBarDelegate::GetIdentifier() const {
  return kIdentifier;
}

const gfx::VectorIcon& SyncFailedDecryptSeedInfoBarDelegate::GetVectorIcon()
    const {
  return vector_icons::kInfoOldIcon;
}

std::u16string SyncFailedDecryptSeedInfoBarDelegate::GetMessageText() const {
  return l10n_util::GetStringUTF16(
      IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_MESSAGE);
}

std::u16string SyncFailedDecryptSeedInfoBarDelegate::GetButtonLabel(
    InfoBarButton button) const {
  // GetButtons is not overridden, so the platform's default pair of OK and Cancel is shown and
  // both need a label.
  return l10n_util::GetStringUTF16(
      button == BUTTON_OK ? IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_OK
                          : IDS_PELVA_SYNC_FAILED_DECRYPT_SEED_INFOBAR_CANCEL);
}

bool SyncFailedDecryptSeedInfoBarDelegate::Accept() {
  // Switches to a settings tab already open in this window, or opens one. Nothing is stored here,
  // so while the seed stays unreadable a later MaybeCreate can add the notice again.
  chrome::ShowSingletonTab(browser_, chrome::GetSettingsUrl(chrome::kSyncSetupSubPage));
  return true;
}

bool SyncFailedDecryptSeedInfoBarDelegate::Cancel() {
  browser_->profile()->GetPrefs()->SetBoolean(
      pelva_sync::prefs::kSyncFailedDecryptSeedNoticeDismissed, true);
  return true;
}
