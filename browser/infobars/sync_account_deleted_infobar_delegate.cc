/*
 * Shows a notice in a tab while a boolean pref of the profile is true, and sets that pref to false
 * once the user answers. MaybeCreate reads the pref and hands a new delegate to the tab's infobar
 * manager; the OK, link and dismissal handlers all end in ClearPending. Destruction alone clears
 * nothing, so a notice that goes away unanswered is still pending for the next MaybeCreate.
 */
#include "browser/infobars/sync_account_deleted_infobar_delegate.h"

#include <memory>

#include "browser/infobars/pelva_sync_infobar_resources.h"
#include "browser/ui/views/infobars/pelva_confirm_infobar_variant.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/common/webui_url_constants.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

// static
void SyncAccountDeletedInfoBarDelegate::MaybeCreate(
    content::WebContents* contents,
    Profile* profile) {
  // The tab is tested first, so `profile` is not touched without one; with a tab, it must not be
  // null.
  if (!contents || !profile->GetPrefs()->GetBoolean(
                       pelva_sync::prefs::kSyncAccountDeletedNoticePending)) {
    return;
  }
  // The page the notice would send the user to is already open.
  if (contents->GetVisibleURL() == chrome::GetSettingsUrl(chrome::kSyncSetupSubPage)) {
    // The pref stays true here, so a later call from another page can still show the notice.
    return;
  }
  infobars::ContentInfoBarManager* manager =
      infobars::ContentInfoBarManager::FromWebContents(contents);
  if (!manager) {
    return;
  }
  // The constructor is private, so std::make_unique could not reach it; `new` works inside this
  // static member.
  manager->AddInfoBar(std::make_unique<PelvaConfirmInfoBarVariant>(
      std::unique_ptr<PelvaConfirmInfoBarDelegate>(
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

const gfx::VectorIcon& SyncAccountDeletedInfoBarDelegate::GetVectorIcon()
    const {
  return kPelvaSyncAccountDeletedIcon;
}

void SyncAccountDeletedInfoBarDelegate::InfoBarDismissed() {
  ClearPending();
}

std::u16string SyncAccountDeletedInfoBarDelegate::GetMessageText() const {
  return l10n_util::GetStringFUTF16(
      IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_MESSAGE, std::u16string());
}

// With OK as the only button, GetButtonLabel can ignore which button it is asked about.
int SyncAccountDeletedInfoBarDelegate::GetButtons() const {
  return BUTTON_OK;
}

std::u16string SyncAccountDeletedInfoBarDelegate::GetButtonLabel(
    InfoBarButton button) const {
  return l10n_util::GetStringUTF16(IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_BUTTON);
}

std::u16string SyncAccountDeletedInfoBarDelegate::GetLinkText() const {
  return l10n_util::GetStringUTF16(
      IDS_PELVA_SYNC_ACCOUNT_DELETED_INFOBAR_LINK_TEXT);
}

GURL SyncAccountDeletedInfoBarDelegate::GetLinkURL() const {
  return chrome::GetSettingsUrl(chrome::kSyncSetupSubPage);
}

// Returning true closes the notice. OK only acknowledges it; the settings page is opened by the
// link.
bool SyncAccountDeletedInfoBarDelegate::Accept() {
  ClearPending();
  return true;
}

bool SyncAccountDeletedInfoBarDelegate::LinkClicked(
    WindowOpenDisposition disposition) {
  // Cleared before the link opens, so a MaybeCreate that runs during the opening finds nothing
  // pending.
  ClearPending();
  // The base class opens GetLinkURL(). Its result is dropped, since the notice has been answered
  // and returning true closes it.
  infobars::ConfirmInfoBarDelegate::LinkClicked(disposition);
  return true;
}

void SyncAccountDeletedInfoBarDelegate::ClearPending() {
  profile_->GetPrefs()->SetBoolean(
      pelva_sync::prefs::kSyncAccountDeletedNoticePending, false);
}
