// A window's toolbar. Init() builds its elements: the location bar in every
// display mode (in popup mode outside the normal one), and in the normal
// mode the profile (avatar) button, shown for regular, private and guest
// profiles, followed by the application menu button. An embedder's
// subclass makes its own elements through the three Create hooks; Init()
// gives each the platform's set-up and keeps it where the rest of the
// toolbar finds it.
//
//   auto toolbar = std::make_unique<ToolbarView>(browser, browser_view);
//   toolbar->Init();
//   toolbar->location_bar()->omnibox_view();
//
// `browser`, its profile and `browser_view` (the window's view, null for a
// toolbar on its own) outlive the toolbar. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_button.h"
#include "ui/views/view.h"

class Browser;
class BrowserView;
class GURL;
class Profile;

namespace content {
class WebContents;
}

class ToolbarView : public views::View {
  VIEWS_METADATA_DECLARED_IN("ToolbarView",
                             "chrome/browser/ui/views/toolbar/toolbar_view",
                             views::View)

 public:
  enum class DisplayMode { NORMAL, LOCATION };

  ToolbarView(Browser* browser,
              BrowserView* browser_view,
              DisplayMode display_mode = DisplayMode::NORMAL);
  ToolbarView(const ToolbarView&) = delete;
  ToolbarView& operator=(const ToolbarView&) = delete;
  ~ToolbarView() override;

  // REQUIRES: run once.
  virtual void Init();

  Browser* browser() const { return browser_; }
  BrowserView* browser_view() const { return browser_view_; }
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

  // Updates for a tab, images, the bookmark bubble, and the toolbar's own
  // layout: the children before the location bar from the left and those
  // after it from the right at their preferred widths (hidden ones left
  // out), the location bar taking the width between, all at full height.
 public:
  // Brings the toolbar up to date for `contents` (null: the active tab):
  // the location bar's Update().
  virtual void Update(content::WebContents* contents);
  // The buttons' images; none here.
  virtual void LoadImages();
  // Shows the bookmark bubble for `url` anchored to the location bar.
  virtual void ShowBookmarkBubble(const GURL& url, bool already_bookmarked);
  // The divider between the extensions and the profile button; null
  // outside the normal mode or once an embedder removed it.
  views::View* toolbar_divider() const { return toolbar_divider_; }

  // views::View:
  void Layout() override;

 protected:
  // views::View: in the normal mode, once initialized, the images again.
  void OnThemeChanged() override;

  // The embedder may remove and destroy the divider, clearing this.
  views::View* toolbar_divider_ = nullptr;

 private:
  Browser* const browser_;
  BrowserView* const browser_view_;
  const DisplayMode display_mode_;
  bool initialized_ = false;
  LocationBarView* location_bar_ = nullptr;
  ToolbarButtonImpl* avatar_ = nullptr;
  ToolbarButtonImpl* app_menu_button_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_VIEW_H_
