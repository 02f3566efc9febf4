#include "browser/infobars/sync_account_deleted_infobar_delegate.h"

#include <memory>

#include "chrome/browser/profiles/profile.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/infobar.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"

// static
void SyncAccountDeletedInfoBarDelegate::MaybeCreate(
    content::WebContents* contents,
    Profile* profile) {
  if (!contents || !profile->GetPrefs()->GetBoolean(
                       pelva_sync::prefs::kSyncAccountDeletedNoticePending)) {
    return;
  }
  infobars::ContentInfoBarManager* manager =
      infobars::ContentInfoBarManager::FromWebContents(contents);
  if (!manager) {
    return;
  }
  manager->AddInfoBar(std::make_unique<infobars::InfoBar>(
      std::unique_ptr<infobars::InfoBarDelegate>(
          new SyncAccountDeletedInfoBarDelegate(profile))));
}

SyncAccountDeletedInfoBarDelegate::SyncAccountDeletedInfoBarDelegate(
    Profile* profile)
    : profile_(profile) {}

SyncAccountDeletedInfoBarDelegate::~SyncAccountDeletedInfoBarDelegate() =
    default;

infobars::InfoBarDelegate::InfoBarIdentifier
SyncAccountDeletedInfoBarDelegate::GetIdentifier() const {
  return kIdentifier;
}

bool SyncAccountDeletedInfoBarDelegate::EqualsDelegate(
    infobars::InfoBarDelegate* delegate) const {
  return delegate->GetIdentifier() == kIdentifier;
}
