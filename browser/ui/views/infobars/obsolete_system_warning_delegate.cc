/*
 * Supplies the content and close behavior of the obsolete-system infobar and opens its
 * confirmation dialog. A close request with the checkbox set is held back while the dialog asks;
 * the answer comes back through a weakly bound callback, which may store the suppression
 * preference in local state and then removes the infobar. With the box clear, the infobar closes
 * by its own path and nothing is stored.
 */
#include "browser/ui/views/infobars/obsolete_system_warning_delegate.h"

#include <memory>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "browser/ui/views/infobars/obsolete_system_warning_delegate_resources.h"
#include "browser/ui/views/infobars/pelva_confirm_infobar.h"
#include "browser/ui/views/obsolete_system_confirm_dialog_view.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/obsolete_system/obsolete_system.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/common/pref_names.h"
#include "components/constants/url_constants.h"
#include "components/constrained_window/constrained_window_views.h"
#include "components/infobars/core/infobar.h"
#include "components/infobars/core/infobar_manager.h"
#include "components/prefs/pref_service.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/widget/widget.h"
#include "url/gurl.h"

ObsoleteSystemWarningDelegate::ObsoleteSystemWarningDelegate() = default;
ObsoleteSystemWarningDelegate::~ObsoleteSystemWarningDelegate() = default;

infobars::InfoBarDelegate::InfoBarIdentifier
ObsoleteSystemWarningDelegate::GetIdentifier() const {
  return OBSOLETE_SYSTEM_INFOBAR_DELEGATE;
}

std::u16string ObsoleteSystemWarningDelegate::GetLinkText() const {
  return l10n_util::GetStringUTF16(IDS_PELVA_OBSOLETE_SYSTEM_WARNING_LINK);
}

GURL ObsoleteSystemWarningDelegate::GetLinkURL() const {
  return GURL(std::string(kPelvaHelpPageURL) + kObsoleteSystemHelpAnchor);
}

bool ObsoleteSystemWarningDelegate::ShouldExpire(
    const NavigationDetails& details) const {
  return false;
}

std::u16string ObsoleteSystemWarningDelegate::GetMessageText() const {
  return ObsoleteSystem::LocalizedObsoleteString();
}

// With no button bits set the infobar creates no buttons, so the empty label below is not shown.
int ObsoleteSystemWarningDelegate::GetButtons() const {
  return BUTTON_NONE;
}

std::u16string ObsoleteSystemWarningDelegate::GetButtonLabel(
    InfoBarButton button) const {
  return std::u16string();
}

bool ObsoleteSystemWarningDelegate::OffersCheckbox() const {
  return true;
}

std::u16string ObsoleteSystemWarningDelegate::GetCheckboxLabel() const {
  return l10n_util::GetStringUTF16(IDS_PELVA_OBSOLETE_SYSTEM_WARNING_CHECKBOX);
}

// Returning true tells the infobar's close handler to stop, leaving the infobar up; false lets it
// dismiss and remove itself. True is also returned when there is no browser window to ask in, so
// the infobar then stays.
bool ObsoleteSystemWarningDelegate::HandleCloseRequest() {
  if (!checkbox_checked()) {
    return false;
  }
  // The warning may be gone before the user answers: then the answer does
  // nothing, not even silence the warning.
  ShowObsoleteSystemConfirmDialog(
      base::BindOnce(&ObsoleteSystemWarningDelegate::OnConfirmDialogAnswered,
                     weak_factory_.GetWeakPtr()));
  return true;
}

void ObsoleteSystemWarningDelegate::OnConfirmDialogAnswered(bool suppress) {
  // Stored before the removal below, which can destroy this delegate along with its infobar.
  if (suppress && g_browser_process && g_browser_process->local_state()) {
    g_browser_process->local_state()->SetBoolean(
        prefs::kSuppressUnsupportedOSWarning, true);
  }
  // An infobar already taken out of its manager has no owner and needs no removal.
  if (infobar() && infobar()->owner()) {
    infobar()->RemoveSelf();
  }
}

void ShowObsoleteSystemConfirmDialog(base::OnceCallback<void(bool)> callback) {
  Browser* browser = BrowserList::GetInstance()->GetLastActive();
  if (!browser) {
    return;
  }
  constrained_window::CreateBrowserModalDialogViews(
      std::make_unique<ObsoleteSystemConfirmDialogView>(std::move(callback)),
      browser->window() ? browser->window()->GetNativeWindow() : nullptr)
      ->Show();
}

void CreateObsoleteSystemWarning(infobars::InfoBarManager* manager) {
  // Ownership nests: the infobar takes the delegate and the manager takes the infobar.
  manager->AddInfoBar(std::make_unique<PelvaConfirmInfoBar>(
      std::make_unique<ObsoleteSystemWarningDelegate>()));
}
