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

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "ui/gfx/font_list.h"
#include "ui/views/view.h"

class Browser;
class Profile;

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

 private:
  const raw_ptr<Browser> browser_;
  const raw_ptr<Profile> profile_;
  const bool is_popup_mode_;
  raw_ptr<OmniboxViewViews> omnibox_view_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_VIEW_H_
