// A window's location bar. Init() builds its omnibox: a client for the bar,
// the controller that owns it, and the text view, added as the bar's child.
// An embedder's subclass makes its own client and text view through the two
// Create hooks, and an embedder's factory makes the text view of every bar;
// everything else in Init() stays the browser's.
//
//   auto bar = std::make_unique<LocationBarView>(browser, profile, false);
//   bar->Init();
//   bar->omnibox_view()->controller()->ClassifyText(u"a.example");
//
// The first Init() in the process records the time since the application
// started as a start-up step. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_VIEW_H_

#include <memory>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/views/location_bar/content_setting_image_view.h"
#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "ui/gfx/font_list.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/view.h"

class Browser;
class Profile;

namespace content {
class WebContents;
}

class LocationBarView : public views::View {
 public:
  // The start-up step that the first bar's Init() records.
  static constexpr char kStartupToInitMetric[] = "startup_to_init_ms";

  // `browser` and `profile` outlive the bar; `is_popup_mode` for the bar of
  // a popup window.
  LocationBarView(Browser* browser, Profile* profile, bool is_popup_mode);
  ~LocationBarView() override;

  // REQUIRES: run once.
  virtual void Init();

  // The embedder's text view in every bar, made with the platform's
  // arguments; null restores the platform's.
  using OmniboxViewFactory = std::unique_ptr<OmniboxViewViews> (*)(
      bool popup_window_mode,
      std::unique_ptr<OmniboxController> controller,
      LocationBarView* location_bar,
      const gfx::FontList& font_list);
  static void SetOmniboxViewFactory(OmniboxViewFactory factory);

  Browser* browser() const { return browser_; }
  Profile* profile() const { return profile_; }
  bool is_popup_mode() const { return is_popup_mode_; }
  // Null before Init().
  OmniboxViewViews* omnibox_view() const { return omnibox_view_; }

 protected:
  // The bar's client, made as the browser makes it: with the bar, the
  // browser and the profile.
  virtual std::unique_ptr<OmniboxClient> CreateOmniboxClient();
  virtual std::unique_ptr<OmniboxViewViews> CreateOmniboxView(
      bool popup_window_mode,
      std::unique_ptr<OmniboxController> controller,
      const gfx::FontList& font_list);

  // Start-up done, the tab's state, the omnibox's edits and focus, and the
  // bar's own layout: its insets, a leading part of kMinimumLeadingWidth,
  // the omnibox text view, then the extra trailing views at their
  // preferred widths, each after the element padding.
 public:
  static constexpr int kMinimumLeadingWidth = 24;
  static constexpr gfx::Insets kInsets = gfx::Insets::TLBR(0, 6, 0, 6);

  // True once Init() ran.
  bool IsInitialized() const { return initialized_; }
  // Brings the bar up to date for `contents` (null: the active tab).
  virtual void Update(content::WebContents* contents);
  int update_count_for_testing() const { return update_count_; }
  // The omnibox's text changed: the bar lays out again.
  virtual void OnChanged();
  // Gives the omnibox text view the focus; `clear_focus_if_failed` is kept
  // for the platform's signature.
  virtual void FocusLocation(bool is_user_initiated,
                             bool clear_focus_if_failed);
  int focus_location_count_for_testing() const { return focus_count_; }
  bool last_focus_user_initiated_for_testing() const {
    return last_focus_user_initiated_;
  }
  // Half the bar's height.
  virtual int GetBorderRadius() const;
  // None here; a subclass lists its own.
  virtual std::vector<views::View*> GetExtraTrailingViews();
  // What the trailing decorations need at the least: none here.
  virtual int GetMinimumTrailingWidth() const;
  int GetMinimumLeadingWidth() const { return kMinimumLeadingWidth; }
  // views::View: the insets, the leading part, the text view's minimum and
  // the trailing width; a line's height.
  gfx::Size GetMinimumSize() const override;
  // Repaints the background.
  virtual void RefreshBackground();

  // Whether the omnibox's caret shows, from its edit model (no omnibox:
  // false).
  bool IsOmniboxCaretVisible() const;
  // Page actions hide while the user types or the popup is open, as the
  // omnibox's edit model has it.
  bool ShouldHidePageActionIcons() const;

  // The content-setting icons, made with the bar (animating).
  const std::vector<ContentSettingImageView*>& content_setting_views() const {
    return content_setting_views_;
  }
  // How often the open popup's appearance followed the bar's bounds.
  int popup_appearance_updates_for_testing() const {
    return popup_appearance_updates_;
  }

  // views::View:
  void Layout() override;

 protected:
  // views::View: the open popup follows the bar.
  void OnBoundsChanged(const gfx::Rect& previous_bounds) override;

 private:
  bool initialized_ = false;
  int update_count_ = 0;
  int focus_count_ = 0;
  bool last_focus_user_initiated_ = false;
  int popup_appearance_updates_ = 0;
  std::vector<ContentSettingImageView*> content_setting_views_;

 private:
  const raw_ptr<Browser> browser_;
  const raw_ptr<Profile> profile_;
  const bool is_popup_mode_;
  raw_ptr<OmniboxViewViews> omnibox_view_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_VIEW_H_
