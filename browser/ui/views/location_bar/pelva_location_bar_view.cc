/*
 * Extends the platform's location bar with an actions container, a rounded focus ring and a hover
 * shadow. Init() runs the base set-up, then installs the ring and adds the container; methods that
 * use the container test it for null, as it does not exist earlier. OnChanged() hides or shows the
 * container, which in turn alters GetMinimumTrailingWidth() and GetMinimumSize(). The shadow has
 * its own path: RebuildShadow() creates it on joining a widget or on a theme change, and
 * RefreshBackground() sets its visibility.
 */
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"

#include <algorithm>
#include <utility>

#include "browser/ui/color/pelva_color_id.h"
#include "browser/ui/omnibox/pelva_omnibox_client.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/views/location_bar/location_bar_shadow.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/layout_constants.h"
#include "third_party/skia/include/core/SkRect.h"
#include "ui/color/color_provider.h"
#include "ui/views/controls/focus_ring.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/widget/widget.h"

namespace {

// The bar's focus ring: its local bounds, rounded as the bar is.
class RoundedBarPathGenerator : public views::HighlightPathGenerator {
 public:
  // The cast is unchecked, so install this only on a LocationBarView. Bounds and radius are read
  // on each call, so the path follows a resize.
  SkPath GetHighlightPath(const views::View* view) override {
    const auto* bar = static_cast<const LocationBarView*>(view);
    const gfx::Rect bounds = bar->GetLocalBounds();
    const float radius = bar->GetBorderRadius();
    SkPath path;
    path.addRoundRect(SkRect::MakeXYWH(bounds.x(), bounds.y(), bounds.width(),
                                       bounds.height()),
                      radius, radius);
    return path;
  }
};

}  // namespace

PelvaLocationBarView::~PelvaLocationBarView() = default;

void PelvaLocationBarView::Init() {
  LocationBarView::Init();
  if (views::FocusRing* ring = views::FocusRing::Get(this)) {
    ring->SetPathGenerator(std::make_unique<RoundedBarPathGenerator>());
    // A guest profile is not a regular one either, so it is excluded by name to keep the default
    // ring colour.
    if (!profile()->IsRegularProfile() && !profile()->IsGuestSession()) {
      ring->SetColorId(kColorLocationBarFocusRingPrivate);
    }
  }
  actions_container_ = AddChildView(
      std::make_unique<PelvaActionsContainer>(browser(), profile()));
  actions_container_->Init();
  // Runs after the container is added, so that this first update reaches it too.
  Update(nullptr);
  for (ContentSettingImageView* view : content_setting_views()) {
    view->disable_animation();
  }
}

void PelvaLocationBarView::Update(content::WebContents* contents) {
  if (actions_container_) {
    actions_container_->Update();
  }
  LocationBarView::Update(contents);
}

void PelvaLocationBarView::OnChanged() {
  const bool hide = ShouldHidePageActionIcons();
  if (actions_container_) {
    // Set before the base class runs, so that whatever it does next sees the container's new
    // visibility.
    actions_container_->SetShouldHide(hide);
  }
  LocationBarView::OnChanged();
}

void PelvaLocationBarView::FocusLocation(bool is_user_initiated,
                                         bool clear_focus_if_failed) {
  // A shortcut sent to a background window must not pull the shared pinned
  // tab's focus there.
  if (tabs::features::IsSharedPinnedTabsOn(profile())) {
    views::Widget* widget = GetWidget();
    // A bar outside any widget counts as inactive.
    if (!widget || !widget->IsActive()) {
      return;
    }
  }
  LocationBarView::FocusLocation(is_user_initiated, clear_focus_if_failed);
}

int PelvaLocationBarView::GetBorderRadius() const {
  return views::LayoutProvider::Get()->GetCornerRadiusMetric(
      views::Emphasis::kMaximum, bounds().size());
}

std::vector<views::View*> PelvaLocationBarView::GetExtraTrailingViews() {
  if (!actions_container_) {
    return {};
  }
  return {actions_container_};
}

int PelvaLocationBarView::GetMinimumTrailingWidth() const {
  int width = LocationBarView::GetMinimumTrailingWidth();
  // A hidden container takes no room, not even its padding. With a padding of 2, a visible one 30
  // wide adds 32.
  if (actions_container_ && actions_container_->GetVisible()) {
    width += actions_container_->GetMinimumSize().width() +
             GetLayoutConstant(LOCATION_BAR_ELEMENT_PADDING);
  }
  return width;
}

gfx::Size PelvaLocationBarView::GetMinimumSize() const {
  gfx::Size size = LocationBarView::GetMinimumSize();
  if (!IsInitialized() || !browser()->is_type_normal()) {
    return size;
  }
  const int omnibox =
      omnibox_view() ? omnibox_view()->GetMinimumSize().width() : 0;
  // Only the width is recomputed; the height stays the base class's. The padding here separates
  // the omnibox from the trailing views, and the container's own padding is already inside the
  // trailing width.
  const int width = GetInsets().left() + GetInsets().right() +
                    GetMinimumLeadingWidth() + omnibox +
                    GetLayoutConstant(LOCATION_BAR_ELEMENT_PADDING) +
                    GetMinimumTrailingWidth();
  size.set_width(std::max(width, 0));
  return size;
}

void PelvaLocationBarView::RefreshBackground() {
  LocationBarView::RefreshBackground();
  if (shadow_) {
    shadow_->SetVisible(IsMouseHovered() && !IsOmniboxCaretVisible());
  }
}

void PelvaLocationBarView::Layout() {
  if (ignore_layout_) {
    return;
  }
  LocationBarView::Layout();
}

void PelvaLocationBarView::OnBoundsChanged(const gfx::Rect& previous_bounds) {
  // Layout() has the same test, but the base class does further work on a bounds change, such as
  // updating the omnibox popup, which must be held back as well.
  if (ignore_layout_) {
    return;
  }
  LocationBarView::OnBoundsChanged(previous_bounds);
}

void PelvaLocationBarView::AddedToWidget() {
  RebuildShadow();
}

void PelvaLocationBarView::OnThemeChanged() {
  LocationBarView::OnThemeChanged();
  // The theme can change before Init(); there is nothing to update then.
  if (!IsInitialized()) {
    return;
  }
  Update(nullptr);
  RebuildShadow();
}

void PelvaLocationBarView::ChildPreferredSizeChanged(views::View* child) {
  // Size changes of other children are ignored here.
  if (!actions_container_ || child != actions_container_) {
    return;
  }
  LayoutImmediately();
  SchedulePaint();
}

void PelvaLocationBarView::RebuildShadow() {
  const ui::ColorProvider* provider = GetColorProvider();
  // Without a widget there are no colours; an existing shadow is kept.
  if (!provider) {
    return;
  }
  const int radius = GetBorderRadius();
  // The colour is fixed at construction, hence a new shadow for each theme. The bar's radius also
  // serves as the blur radius.
  shadow_ = std::make_unique<LocationBarShadow>(
      this, radius, kShadowXOffset, kShadowYOffset, radius,
      provider->GetColor(kColorLocationBarShadow));
}

std::unique_ptr<OmniboxClient> PelvaLocationBarView::CreateOmniboxClient() {
  return std::make_unique<PelvaOmniboxClient>(this, browser(), profile());
}

std::unique_ptr<OmniboxViewViews> PelvaLocationBarView::CreateOmniboxView(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    const gfx::FontList& font_list) {
  return std::make_unique<PelvaOmniboxViewViews>(
      popup_window_mode, std::move(controller), this, font_list);
}
