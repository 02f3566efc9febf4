// The location bar of the system's windows: the browser's bar, whose omnibox
// is built over the system's client and text view, followed by the
// system's actions container (the Palisar button), which it hides while
// the user edits the address and counts in its minimum size. It draws a
// rounded focus ring (in the private colour in private windows) and, while
// hovered with the caret hidden, a soft shadow; its content-setting icons
// do not animate. With shared pinned tabs on, an inactive window's bar
// takes no focus. The toolbar's narrowing suspends its layout through
// set_ignore_layout().
//
//   auto bar = std::make_unique<PelvaLocationBarView>(browser, profile, popup);
//   bar->Init();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_
#define BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_

#include <memory>
#include <vector>

#include "browser/ui/views/location_bar/location_bar_shadow.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"

class PelvaActionsContainer;

class PelvaLocationBarView : public LocationBarView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaLocationBarView",
      "pelva/browser/ui/views/location_bar/pelva_location_bar_view",
      LocationBarView)

 public:
  // The hover shadow's offset.
  static constexpr int kShadowXOffset = 0;
  static constexpr int kShadowYOffset = 1;

  using LocationBarView::LocationBarView;
  ~PelvaLocationBarView() override;

  // Null before Init().
  PelvaActionsContainer* actions_container() const {
    return actions_container_;
  }
  // Null until the bar is in a widget with a colour provider.
  LocationBarShadow* shadow() const { return shadow_.get(); }
  // While set, Layout() and bounds changes do nothing.
  void set_ignore_layout(bool ignore) { ignore_layout_ = ignore; }
  bool ignore_layout() const { return ignore_layout_; }

  // LocationBarView:
  void Init() override;
  void Update(content::WebContents* contents) override;
  void OnChanged() override;
  void FocusLocation(bool is_user_initiated,
                     bool clear_focus_if_failed) override;
  int GetBorderRadius() const override;
  std::vector<views::View*> GetExtraTrailingViews() override;
  int GetMinimumTrailingWidth() const override;
  gfx::Size GetMinimumSize() const override;
  void RefreshBackground() override;
  void Layout() override;

 protected:
  // LocationBarView:
  std::unique_ptr<OmniboxClient> CreateOmniboxClient() override;
  std::unique_ptr<OmniboxViewViews> CreateOmniboxView(
      bool popup_window_mode,
      std::unique_ptr<OmniboxController> controller,
      const gfx::FontList& font_list) override;
  void OnBoundsChanged(const gfx::Rect& previous_bounds) override;
  // views::View:
  void AddedToWidget() override;
  void OnThemeChanged() override;
  void ChildPreferredSizeChanged(views::View* child) override;

 private:
  void RebuildShadow();

  bool ignore_layout_ = false;
  std::unique_ptr<LocationBarShadow> shadow_;
  PelvaActionsContainer* actions_container_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_
