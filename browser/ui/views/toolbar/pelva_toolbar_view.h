// The toolbar of the system's windows: the platform's toolbar, whose
// location bar, profile button and application menu button are the
// system's.
//
//   auto toolbar = std::make_unique<PelvaToolbarView>(browser);
//   toolbar->Init();
//
// `browser` and its profile outlive the toolbar. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_
#define BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/toolbar/toolbar_view.h"

class PelvaToolbarView : public ToolbarView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaToolbarView",
      "pelva/browser/ui/views/toolbar/pelva_toolbar_view",
      ToolbarView)

 public:
  using ToolbarView::ToolbarView;
  ~PelvaToolbarView() override;

 protected:
  // ToolbarView:
  std::unique_ptr<LocationBarView> CreateLocationBar(
      Browser* browser,
      Profile* profile,
      bool is_popup_mode) override;
  std::unique_ptr<ToolbarButtonImpl> CreateAppMenuButton() override;
  std::unique_ptr<ToolbarButtonImpl> CreateAvatarToolbarButton(
      Browser* browser) override;
};

#endif  // BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_
