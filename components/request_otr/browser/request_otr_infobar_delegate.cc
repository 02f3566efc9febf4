/*
 * Supplies the text, icon and single button of the off-the-record notice, and leaves the mode when
 * that button is pressed. Accept finds the tab through the infobar, resets its storage and
 * reloads, in that order, because the navigation throttle reads the storage when the reload
 * starts.
 */
#include "components/request_otr/browser/request_otr_infobar_delegate.h"

#include "components/infobars/content/content_infobar_manager.h"
#include "components/request_otr/browser/request_otr_resources.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"

namespace request_otr {

RequestOTRInfoBarDelegate::RequestOTRInfoBarDelegate() = default;

RequestOTRInfoBarDelegate::~RequestOTRInfoBarDelegate() = default;

infobars::InfoBarDelegate::InfoBarIdentifier
RequestOTRInfoBarDelegate::GetIdentifier() const {
  return kRequestOTRInfoBarIdentifier;
}

const gfx::VectorIcon& RequestOTRInfoBarDelegate::GetVectorIcon() const {
  return vector_icons::kInfoOldIcon;
}

std::u16string RequestOTRInfoBarDelegate::GetMessageText() const {
  return l10n_util::GetStringUTF16(IDS_REQUEST_OTR_INFOBAR_MESSAGE);
}

// The base class would offer a cancel button as well; this notice has just the one.
int RequestOTRInfoBarDelegate::GetButtons() const {
  return BUTTON_OK;
}

// The argument can be ignored since OK is the one button shown.
std::u16string RequestOTRInfoBarDelegate::GetButtonLabel(
    InfoBarButton button) const {
  return l10n_util::GetStringUTF16(IDS_REQUEST_OTR_INFOBAR_BUTTON);
}

bool RequestOTRInfoBarDelegate::Accept() {
  // The delegate keeps no pointer to its tab, so it asks the infobar; an infobar without a tab
  // leaves nothing to reset or reload.
  content::WebContents* contents =
      infobars::ContentInfoBarManager::WebContentsFromInfoBar(infobar());
  if (!contents) {
    return true;
  }
  if (RequestOTRTabStorage* storage =
          GetOrCreateRequestOTRTabStorage(contents)) {
    // Marks the question as answered so that the coming request passes WillStartRequest, which
    // would otherwise offer the mode again now that requested_otr is off.
    storage->set_decided(true);
    storage->set_requested_otr(false);
    // Left the mode: what the site stores from now on must last, so the
    // tab no longer keeps 1PES on for it.
    storage->set_scope(nullptr);
  }
  // The page may be the result of a form post, so the user is asked before the form is sent again.
  contents->GetController().Reload(content::ReloadType::NORMAL,
                                   /*check_for_repost=*/true);
  // Returning true closes the infobar.
  return true;
}

}  // namespace request_otr
