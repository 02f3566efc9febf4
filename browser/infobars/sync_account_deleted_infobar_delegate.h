// The notice that the sync chain's account was deleted on the server while
// this device was in the chain. Pending while the profile's
// "pelva_sync_v2.account_deleted_notice_pending" is true; any answer (OK,
// the link, the close button) clears it.
//
//   SyncAccountDeletedInfoBarDelegate::MaybeCreate(contents, profile);
//
// Threading: the UI thread.

#ifndef BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_
#define BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_

#include <string>

#include "browser/infobars/pelva_confirm_infobar_delegate.h"

class Profile;

namespace content {
class WebContents;
}

class SyncAccountDeletedInfoBarDelegate : public PelvaConfirmInfoBarDelegate {
 public:
  static constexpr InfoBarIdentifier kIdentifier =
      static_cast<InfoBarIdentifier>(507);

  // Adds the notice to the tab's infobar manager when it is pending; does
  // nothing without a tab or a manager, or on the sync settings page.
  static void MaybeCreate(content::WebContents* contents, Profile* profile);

  SyncAccountDeletedInfoBarDelegate(const SyncAccountDeletedInfoBarDelegate&) =
      delete;
  SyncAccountDeletedInfoBarDelegate& operator=(
      const SyncAccountDeletedInfoBarDelegate&) = delete;
  ~SyncAccountDeletedInfoBarDelegate() override;

  // PelvaConfirmInfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  const gfx::VectorIcon& GetVectorIcon() const override;
  void InfoBarDismissed() override;
  std::u16string GetMessageText() const override;
  int GetButtons() const override;
  std::u16string GetButtonLabel(InfoBarButton button) const override;
  std::u16string GetLinkText() const override;
  GURL GetLinkURL() const override;
  bool Accept() override;
  bool LinkClicked(WindowOpenDisposition disposition) override;

 private:
  // `profile` outlives the tab's infobars.
  explicit SyncAccountDeletedInfoBarDelegate(Profile* profile);

  void ClearPending();

  Profile* const profile_;
};

#endif  // BROWSER_INFOBARS_SYNC_ACCOUNT_DELETED_INFOBAR_DELEGATE_H_
