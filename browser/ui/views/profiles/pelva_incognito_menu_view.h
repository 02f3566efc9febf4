// The menu of the system's private windows: a header (title and the
// private-window icon) and one button that closes the profile's private
// windows, whatever their number.
//
//   auto menu = std::make_unique<PelvaIncognitoMenuView>(avatar, browser);
//   menu->Init();
//
// `browser` outlives the menu. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PROFILES_PELVA_INCOGNITO_MENU_VIEW_H_
#define BROWSER_UI_VIEWS_PROFILES_PELVA_INCOGNITO_MENU_VIEW_H_

#include "chrome/browser/ui/views/profiles/profile_menu_view_base.h"

class PelvaIncognitoMenuView : public IncognitoMenuView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaIncognitoMenuView",
      "pelva/browser/ui/views/profiles/pelva_incognito_menu_view",
      IncognitoMenuView)

 public:
  static constexpr int kExitButtonMessageId = 59218;
  static constexpr int kTitleMessageId = 59220;

  using IncognitoMenuView::IncognitoMenuView;
  ~PelvaIncognitoMenuView() override;

 protected:
  // IncognitoMenuView: the exit button only.
  void BuildMenu() override;
  // views::View: the header, once the menu is in its widget.
  void AddedToWidget() override;
};

#endif  // BROWSER_UI_VIEWS_PROFILES_PELVA_INCOGNITO_MENU_VIEW_H_
