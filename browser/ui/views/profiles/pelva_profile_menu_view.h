// The profile menu of the system's regular and guest windows: the
// platform's identity, then one button that closes the profile's windows
// (its private ones included), shown for a guest or when there are two or
// more windows.
//
//   auto menu = std::make_unique<PelvaProfileMenuView>(avatar, browser);
//   menu->Init();
//
// `browser` outlives the menu. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PROFILES_PELVA_PROFILE_MENU_VIEW_H_
#define BROWSER_UI_VIEWS_PROFILES_PELVA_PROFILE_MENU_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/profiles/profile_menu_view_base.h"

class Profile;

class PelvaProfileMenuView : public ProfileMenuView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaProfileMenuView",
      "pelva/browser/ui/views/profiles/pelva_profile_menu_view",
      ProfileMenuView)

 public:
  // "$1" is the number of windows.
  static constexpr int kGuestCloseMessageId = 2449;
  static constexpr int kCloseWindowsMessageId = 2453;
  static constexpr int kMinimumWindowsToClose = 2;

  using ProfileMenuView::ProfileMenuView;
  ~PelvaProfileMenuView() override;

  // The open windows of `profile`, with those of a regular profile's
  // primary private profile.
  static int CountWindows(Profile* profile);

 protected:
  // ProfileMenuView: both only offer to close the windows.
  void BuildGuestButtons() override;
  void BuildFeatureButtons() override;

 private:
  void AddCloseWindowsButton();
};

// The show routine's menus: the system's private-window menu off the record
// and its profile menu for a regular profile; null (the platform's menu)
// for other kinds.
std::unique_ptr<ProfileMenuViewBase> CreatePelvaProfileMenu(
    views::View* anchor_button,
    Browser* browser);

#endif  // BROWSER_UI_VIEWS_PROFILES_PELVA_PROFILE_MENU_VIEW_H_
