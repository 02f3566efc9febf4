// A window's toolbar. Init() builds its elements: the location bar in every
// display mode (in popup mode outside the normal one), and in the normal
// mode the profile (avatar) button, shown for regular, private and guest
// profiles, followed by the application menu button. An embedder's
// subclass makes its own elements through the three Create hooks; Init()
// gives each the platform's set-up and keeps it where the rest of the
// toolbar finds it.
//
//   auto toolbar = std::make_unique<ToolbarView>(browser);
//   toolbar->Init();
//   toolbar->location_bar()->omnibox_view();
//
// `browser` and its profile outlive the toolbar. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_button.h"
#include "ui/views/view.h"

class Browser;
class Profile;

class ToolbarView : public views::View {
  VIEWS_METADATA_DECLARED_IN("ToolbarView",
                             "chrome/browser/ui/views/toolbar/toolbar_view",
                             views::View)

 public:
  enum class DisplayMode { NORMAL, LOCATION };

  explicit ToolbarView(Browser* browser,
                       DisplayMode display_mode = DisplayMode::NORMAL);
  ToolbarView(const ToolbarView&) = delete;
  ToolbarView& operator=(const ToolbarView&) = delete;
  ~ToolbarView() override;

  // REQUIRES: run once.
  virtual void Init();

  Browser* browser() const { return browser_; }
  DisplayMode display_mode() const { return display_mode_; }
  bool initialized() const { return initialized_; }
  // Null before Init().
  LocationBarView* location_bar() const { return location_bar_; }
  // Null before Init() and outside the normal mode.
  ToolbarButtonImpl* app_menu_button() const { return app_menu_button_; }
  ToolbarButtonImpl* GetAvatarToolbarButton() const { return avatar_; }

 protected:
  virtual std::unique_ptr<LocationBarView>
  CreateLocationBar(Browser* browser, Profile* profile, bool is_popup_mode);
  virtual std::unique_ptr<ToolbarButtonImpl> CreateAppMenuButton();
  virtual std::unique_ptr<ToolbarButtonImpl> CreateAvatarToolbarButton(
      Browser* browser);

 private:
  Browser* const browser_;
  const DisplayMode display_mode_;
  bool initialized_ = false;
  LocationBarView* location_bar_ = nullptr;
  ToolbarButtonImpl* avatar_ = nullptr;
  ToolbarButtonImpl* app_menu_button_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_
