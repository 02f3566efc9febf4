// The system's toolbar button base, placed between the platform's base and
// every platform toolbar button so that all of them share it.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_BUTTON_H_
#define BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_BUTTON_H_

#include "chrome/browser/ui/views/toolbar/browser_app_menu_button.h"
#include "chrome/browser/ui/views/toolbar/toolbar_button.h"

class ToolbarButton : public ToolbarButtonImpl {
  // Built on first use and kept for the process's life.
  VIEWS_METADATA_DECLARED_IN(
      "ToolbarButton",
      "pelva/chromium_src/chrome/browser/ui/views/toolbar/toolbar_button",
      ToolbarButtonImpl)

 public:
  using ToolbarButtonImpl::ToolbarButtonImpl;
};

using AppMenuButton = AppMenuButtonT<ToolbarButton>;
using BrowserAppMenuButton = BrowserAppMenuButtonT<ToolbarButton>;
using ToolbarChipButton = ToolbarChipButtonT<ToolbarButton>;
using BatterySaverButton = BatterySaverButtonT<ToolbarButton>;
using PerformanceInterventionButton =
    PerformanceInterventionButtonT<ToolbarButton>;
using ContextualTasksButton = ContextualTasksButtonT<ToolbarButton>;
using ContextualTasksCloseTabButton =
    ContextualTasksCloseTabButtonT<ToolbarButton>;
using OverflowButton = OverflowButtonT<ToolbarButton>;
using ToolbarGlicActorTaskIcon = ToolbarGlicActorTaskIconT<ToolbarButton>;
using ToolbarGlicButton = ToolbarGlicButtonT<ToolbarButton>;
using MediaToolbarButtonView = MediaToolbarButtonViewT<ToolbarButton>;
using AvatarToolbarButton = AvatarToolbarButtonT<ToolbarButton>;

#endif  // BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_BUTTON_H_
