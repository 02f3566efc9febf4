// The profile button of the system's toolbars.
//
//   auto button = std::make_unique<PelvaAvatarToolbarButton>(browser);
//
// `browser` outlives the button. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_
#define BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_

#include "browser/ui/views/toolbar/pelva_toolbar_button.h"

class PelvaAvatarToolbarButton : public AvatarToolbarButton {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaAvatarToolbarButton",
      "pelva/browser/ui/views/profiles/pelva_avatar_toolbar_button",
      AvatarToolbarButton)

 public:
  using AvatarToolbarButton::AvatarToolbarButton;
};

#endif  // BROWSER_UI_VIEWS_PROFILES_PELVA_AVATAR_TOOLBAR_BUTTON_H_
