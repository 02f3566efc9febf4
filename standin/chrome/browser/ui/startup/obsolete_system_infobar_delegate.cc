/*
 * Warns in an infobar that the operating system is, or soon will be, unsupported.
 * MaybeShowObsoleteSystemInfoBar() decides whether to warn, and Create() then either hands the
 * manager to the embedder's creator or adds the default bar. Calling Create() directly skips the
 * system and preference tests.
 */
#include "chrome/browser/ui/startup/obsolete_system_infobar_delegate.h"

#include <memory>

#include "base/check.h"
#include "chrome/browser/infobars/confirm_infobar_creator.h"
#include "chrome/browser/obsolete_system/obsolete_system.h"
#include "chrome/common/pref_names.h"
#include "components/infobars/core/infobar.h"
#include "components/infobars/core/infobar_manager.h"
#include "components/prefs/pref_service.h"

namespace {

ObsoleteSystemInfoBarDelegate::Creator g_creator = nullptr;

}  // namespace

// static
void ObsoleteSystemInfoBarDelegate::Create(infobars::InfoBarManager* manager) {
  CHECK(manager);
  // The embedder's creator replaces the default bar entirely; whatever it does, no second bar is
  // added here.
  if (g_creator) {
    g_creator(manager);
    return;
  }
  manager->AddInfoBar(
      CreateConfirmInfoBar(std::make_unique<ObsoleteSystemInfoBarDelegate>()));
}

// static
void ObsoleteSystemInfoBarDelegate::SetEmbedderCreator(Creator creator) {
  g_creator = creator;
}

ObsoleteSystemInfoBarDelegate::ObsoleteSystemInfoBarDelegate() = default;
ObsoleteSystemInfoBarDelegate::~ObsoleteSystemInfoBarDelegate() = default;

infobars::InfoBarDelegate::InfoBarIdentifier
ObsoleteSystemInfoBarDelegate::GetIdentifier() const {
  return OBSOLETE_SYSTEM_INFOBAR_DELEGATE;
}

bool ObsoleteSystemInfoBarDelegate::ShouldExpire(
    const NavigationDetails& details) const {
  // Navigation does not dismiss the warning.
  return false;
}

std::u16string ObsoleteSystemInfoBarDelegate::GetMessageText() const {
  return ObsoleteSystem::LocalizedObsoleteString();
}

int ObsoleteSystemInfoBarDelegate::GetButtons() const {
  return BUTTON_NONE;
}

std::u16string ObsoleteSystemInfoBarDelegate::GetButtonLabel(
    InfoBarButton button) const {
  return std::u16string();
}

void MaybeShowObsoleteSystemInfoBar(infobars::InfoBarManager* manager,
                                    PrefService* local_state) {
  // The null tests come first because the preference is read through local_state. These conditions
  // also hold back the embedder's bar, since its creator runs only inside Create().
  if (!manager || !local_state || !ObsoleteSystem::IsObsoleteNowOrSoon() ||
      local_state->GetBoolean(prefs::kSuppressUnsupportedOSWarning)) {
    return;
  }
  ObsoleteSystemInfoBarDelegate::Create(manager);
}
