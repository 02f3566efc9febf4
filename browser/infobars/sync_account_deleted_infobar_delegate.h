// The notice that the sync chain's account was deleted on the server while
// this device was in the chain. Pending while the profile's
// "pelva_sync_v2.account_deleted_notice_pending" is true; shown once per tab.
//
//   SyncAccountDeletedInfoBarDelegate::MaybeCreate(contents, profile);
//
// Its text, link and buttons, and clearing the flag as the user answers,
// come with the sync alerts.
//
// Threading: the UI thread.

#ifndef BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_
#define BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_

#include "components/infobars/core/infobar_delegate.h"

class Profile;

namespace content {
class WebContents;
}

class SyncAccountDeletedInfoBarDelegate : public infobars::InfoBarDelegate {
 public:
  static constexpr InfoBarIdentifier kIdentifier =
      static_cast<InfoBarIdentifier>(507);

  // Adds the notice to the tab's infobar manager when it is pending; does
  // nothing without a tab, a manager or a pending notice.
  static void MaybeCreate(content::WebContents* contents, Profile* profile);

  SyncAccountDeletedInfoBarDelegate(const SyncAccountDeletedInfoBarDelegate&) =
      delete;
  SyncAccountDeletedInfoBarDelegate& operator=(
      const SyncAccountDeletedInfoBarDelegate&) = delete;
  ~SyncAccountDeletedInfoBarDelegate() override;

  // infobars::InfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  bool EqualsDelegate(infobars::InfoBarDelegate* delegate) const override;

 private:
  // `profile` outlives the tab's infobars.
  explicit SyncAccountDeletedInfoBarDelegate(Profile* profile);

  Profile* const profile_;
};

#endif  // BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_
