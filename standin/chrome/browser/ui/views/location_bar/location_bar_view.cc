/*
 * Builds the bar in two stages and then keeps its children laid out. The constructor makes what
 * needs no subclass: the border, focus ring and content-setting icons. Init() makes the client,
 * controller and text view through virtual hooks, which a constructor could not dispatch to a
 * subclass. Until Init() runs omnibox_view_ is null, so the methods here that use it test it
 * first. Text changes come in through OnChanged(), which lays out and repaints.
 */
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/trace_event/trace_event.h"
#include "chrome/browser/ui/layout_constants.h"
#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"
#include "components/startup_metric_utils/browser/startup_metric_utils.h"
#include "ui/views/border.h"
#include "ui/views/controls/focus_ring.h"

namespace {
// Shared by every bar in the process and read when a text view is made, so a change affects only
// bars initialised afterwards.
LocationBarView::OmniboxViewFactory g_omnibox_view_factory = nullptr;
}  // namespace

// static
void LocationBarView::SetOmniboxViewFactory(OmniboxViewFactory factory) {
  g_omnibox_view_factory = factory;
}

LocationBarView::LocationBarView(Browser* browser,
                                 Profile* profile,
                                 bool is_popup_mode)
    : browser_(browser), profile_(profile), is_popup_mode_(is_popup_mode) {
  SetBorder(views::CreateEmptyBorder(kInsets));
  views::FocusRing::Install(this);
  // The view tree owns the icons; content_setting_views_ holds plain pointers to them.
  for (int i = 0; i < 2; ++i) {
    content_setting_views_.push_back(
        AddChildView(std::make_unique<ContentSettingImageView>()));
  }
}

LocationBarView::~LocationBarView() = default;

void LocationBarView::Init() {
  // A second run would add another text view and lose track of the first.
  CHECK(!omnibox_view_);
  TRACE_EVENT0("ui", "LocationBarView::Init");
  TRACE_EVENT0("startup", "LocationBarView::StartupToInit");
  startup_metric_utils::GetBrowser().RecordStartupStep(kStartupToInitMetric);
  // Ownership runs in a chain: the controller takes the client, the text view takes the
  // controller, and the view tree takes the text view. The bar keeps only a pointer.
  auto controller = std::make_unique<OmniboxController>(CreateOmniboxClient());
  omnibox_view_ = AddChildView(CreateOmniboxView(
      is_popup_mode_, std::move(controller), gfx::FontList()));
  initialized_ = true;
}

std::unique_ptr<OmniboxClient> LocationBarView::CreateOmniboxClient() {
  return std::make_unique<ChromeOmniboxClient>(this, browser_, profile_);
}

std::unique_ptr<OmniboxViewViews> LocationBarView::CreateOmniboxView(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    const gfx::FontList& font_list) {
  // Only this base version consults the factory, so an override that does not call it bypasses the
  // factory.
  if (g_omnibox_view_factory) {
    return g_omnibox_view_factory(popup_window_mode, std::move(controller),
                                  this, font_list);
  }
  return std::make_unique<OmniboxViewViews>(
      popup_window_mode, std::move(controller), this, font_list);
}

void LocationBarView::Update(content::WebContents* contents) {
  ++update_count_;
  SchedulePaint();
}

void LocationBarView::OnChanged() {
  Layout();
  SchedulePaint();
}

void LocationBarView::FocusLocation(bool is_user_initiated,
                                    bool clear_focus_if_failed) {
  ++focus_count_;
  last_focus_user_initiated_ = is_user_initiated;
}

int LocationBarView::GetBorderRadius() const {
  return bounds().height() / 2;
}

std::vector<views::View*> LocationBarView::GetExtraTrailingViews() {
  return {};
}

int LocationBarView::GetMinimumTrailingWidth() const {
  return 0;
}

gfx::Size LocationBarView::GetMinimumSize() const {
  // Before Init() the width is 12 of insets plus 24 of leading part, 36 in all; a text view with a
  // minimum of 100 makes it 136.
  const int omnibox = omnibox_view_ ? omnibox_view_->GetMinimumSize().width()
                                    : 0;
  return gfx::Size(GetInsets().width() + kMinimumLeadingWidth + omnibox +
                       GetMinimumTrailingWidth(),
                   gfx::FontList().GetHeight());
}

void LocationBarView::RefreshBackground() {
  SchedulePaint();
}

bool LocationBarView::IsOmniboxCaretVisible() const {
  return omnibox_view_ && omnibox_view_->model()->is_caret_visible();
}

bool LocationBarView::ShouldHidePageActionIcons() const {
  if (!omnibox_view_) {
    return false;
  }
  const OmniboxEditModel* model = omnibox_view_->model();
  return model->user_input_in_progress() || model->PopupIsOpen();
}

void LocationBarView::Layout() {
  views::View::Layout();
  const gfx::Rect contents = GetContentsBounds();
  const int padding = GetLayoutConstant(LOCATION_BAR_ELEMENT_PADDING);
  // Moves left as views are placed. In a bar 400 wide the contents run from 6 to 394; with a
  // padding of 4, a trailing view 20 wide goes at 374 and the text view gets 30 to 370.
  int trailing_x = contents.right();
  std::vector<views::View*> trailing = GetExtraTrailingViews();
  // Walks backwards, so the last view listed sits at the right edge and the order on screen
  // matches the list.
  for (auto it = trailing.rbegin(); it != trailing.rend(); ++it) {
    views::View* view = *it;
    // A hidden view takes up neither width nor padding.
    if (!view->GetVisible()) {
      continue;
    }
    const int width = view->GetPreferredSize().width();
    trailing_x -= width;
    view->SetBoundsRect(
        gfx::Rect(trailing_x, contents.y(), width, contents.height()));
    trailing_x -= padding;
  }
  if (omnibox_view_) {
    const int x = contents.x() + kMinimumLeadingWidth;
    // The text view takes what is left; the clamp keeps its width from going negative when the
    // trailing views use up the room.
    omnibox_view_->SetBoundsRect(gfx::Rect(
        x, contents.y(), std::max(0, trailing_x - x), contents.height()));
  }
}

void LocationBarView::OnBoundsChanged(const gfx::Rect& previous_bounds) {
  if (omnibox_view_ && omnibox_view_->model()->PopupIsOpen()) {
    ++popup_appearance_updates_;
  }
}
