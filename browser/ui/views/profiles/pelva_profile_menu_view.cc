/*
 * Chooses a window's menu by its profile's kind and, in the regular and guest menu, adds the
 * button that closes the profile's windows. Both build hooks lead to AddCloseWindowsButton, which
 * counts windows through BrowserList and picks a label or adds nothing. The count is taken while
 * the menu is built, so the label doesn't follow windows opened later.
 */
#include "browser/ui/views/profiles/pelva_profile_menu_view.h"

#include <string>

#include "base/functional/bind.h"
#include "browser/ui/views/profiles/pelva_incognito_menu_view.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

// Matches by profile pointer, so a private profile's windows don't count towards the regular
// profile they belong with.
int CountWindowsOfProfile(Profile* profile) {
  int count = 0;
  for (Browser* browser : *BrowserList::GetInstance()) {
    if (browser->profile() == profile) {
      ++count;
    }
  }
  return count;
}

}  // namespace

PelvaProfileMenuView::~PelvaProfileMenuView() = default;

// static
int PelvaProfileMenuView::CountWindows(Profile* profile) {
  int count = CountWindowsOfProfile(profile);
  // The check comes first and `false` asks for no new profile, so counting never creates a private
  // one. 2 regular windows and 1 private give 3.
  if (!profile->IsOffTheRecord() && profile->HasPrimaryOTRProfile()) {
    count += CountWindowsOfProfile(profile->GetPrimaryOTRProfile(false));
  }
  return count;
}

void PelvaProfileMenuView::BuildGuestButtons() {
  AddCloseWindowsButton();
}

void PelvaProfileMenuView::BuildFeatureButtons() {
  AddCloseWindowsButton();
}

void PelvaProfileMenuView::AddCloseWindowsButton() {
  Profile* profile = browser()->profile();
  const int count = CountWindows(profile);
  const std::u16string count_text = base::UTF8ToUTF16(std::to_string(count));
  std::u16string label;
  // Guests are tested before the minimum, so 1 window is enough for them; a regular profile with 1
  // window falls through to the return.
  if (profile->IsGuestSession()) {
    label = l10n_util::GetStringFUTF16(kGuestCloseMessageId, count_text);
  } else if (count >= kMinimumWindowsToClose) {
    label = l10n_util::GetStringFUTF16(kCloseWindowsMessageId, count_text);
  } else {
    return;
  }
  AddFeatureButton(
      label,
      base::BindRepeating(&PelvaProfileMenuView::OnExitProfileButtonClicked,
                          base::Unretained(this)),
      kCloseOldIcon);
}

std::unique_ptr<ProfileMenuViewBase> CreatePelvaProfileMenu(
    views::View* anchor_button,
    Browser* browser) {
  Profile* profile = browser->profile();
  if (profile->IsOffTheRecord()) {
    return std::make_unique<PelvaIncognitoMenuView>(anchor_button, browser);
  }
  if (profile->IsRegularProfile()) {
    return std::make_unique<PelvaProfileMenuView>(anchor_button, browser);
  }
  return nullptr;
}
