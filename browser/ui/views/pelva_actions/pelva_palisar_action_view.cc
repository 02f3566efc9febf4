/*
 * Draws the location bar's Palisar button and opens its panel. The view observes the tab strip and
 * one tab's data controller at a time, the active tab's; selection changes move that registration,
 * and both sources of events end in RefreshIcon. RefreshIcon builds a new image source from the
 * controller's state, while the tooltip and the panel toggle look up the active tab when asked.
 * Once the strip is destroyed its pointer is null, and the lookups check for that first.
 */
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/i18n/number_formatting.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/views/pelva_actions/pelva_badge_image_source.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bubble/webui_bubble_manager.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/color/color_provider.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/controls/button/menu_button_controller.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/view_class_properties.h"
#include "url/gurl.h"

using pelva_palisar::PalisarTabDataController;

DEFINE_CLASS_ELEMENT_IDENTIFIER_VALUE(PelvaPalisarActionView,
                                      kPalisarActionIcon);

namespace {

// Schemes whose pages open no panel. The names are lower case because GURL::SchemeIs compares with
// the canonical, lower-case scheme; a blob: URL counts by its outer scheme even when it wraps an
// https one.
constexpr std::array<std::string_view, 7> kLocalSchemes = {
    "about", "blob", "data", "filesystem", "magnet", "tessal", "chrome"};

// "", the count, or "99+".
std::string BadgeText(int count) {
  // A count of 0 gives the empty text that RefreshIcon takes as no badge, 99 gives "99" and 100
  // gives "99+".
  if (count < 1) {
    return std::string();
  }
  if (count < PelvaPalisarActionView::kBadgeCap) {
    return std::to_string(count);
  }
  return "99+";
}

}  // namespace

// Unretained suffices for both callbacks because the button and its controller hold them and
// belong to this view. `browser` must not be null, as the initialisers read it before the checks
// run.
PelvaPalisarActionView::PelvaPalisarActionView(Browser* browser)
    : views::LabelButton(base::BindRepeating(
          &PelvaPalisarActionView::TogglePanel, base::Unretained(this))),
      browser_(browser),
      profile_(browser->profile()),
      tab_strip_model_(browser->tab_strip_model()) {
  CHECK(profile_);
  CHECK(tab_strip_model_);
  // Follows the tab that is already active; later switches arrive through OnTabStripModelChanged.
  if (PalisarTabDataController* controller = GetActiveController()) {
    controller->AddObserver(this);
  }
  if (ui::ResourceBundle::HasSharedInstance()) {
    SetAccessibleName(l10n_util::GetStringUTF16(kNameMessageId));
  }
  SetHorizontalAlignment(views::HorizontalAlignment::kCenter);
  SetProperty(views::kElementIdentifierKey, kPalisarActionIcon);
  tab_strip_model_->AddObserver(this);
  auto controller = std::make_unique<views::MenuButtonController>(
      this,
      base::BindRepeating(&PelvaPalisarActionView::TogglePanel,
                          base::Unretained(this)),
      std::make_unique<views::Button::DefaultButtonControllerDelegate>(this));
  menu_button_controller_ = controller.get();
  SetButtonController(std::move(controller));
}

// The observer registration moves with the selection, so removing it from the active tab's
// controller is enough. If the strip was destroyed first, GetActiveController returns null and
// both removals are skipped.
PelvaPalisarActionView::~PelvaPalisarActionView() {
  if (PalisarTabDataController* controller = GetActiveController()) {
    controller->RemoveObserver(this);
  }
  bubble_manager_.reset();
  if (tab_strip_model_) {
    tab_strip_model_->RemoveObserver(this);
  }
}

// Null in three cases: the strip is gone, no tab is active, or the active contents carry no
// controller.
PalisarTabDataController* PelvaPalisarActionView::GetActiveController() const {
  if (!tab_strip_model_) {
    return nullptr;
  }
  content::WebContents* contents = tab_strip_model_->GetActiveWebContents();
  return contents ? PalisarTabDataController::FromWebContents(contents)
                  : nullptr;
}

const ui::ColorProvider* PelvaPalisarActionView::GetColorProviderForIcon()
    const {
  if (const ui::ColorProvider* provider = GetColorProvider()) {
    return provider;
  }
  // The native UI's light colours stand for the platform's default.
  static const ui::ColorProvider* const default_provider = [] {
    // Built on the first call that needs it and never deleted, so the pointer stays valid for
    // later draws.
    auto* provider = new ui::ColorProvider();
    ui::AddUiColorMixer(provider, ui::ColorProviderKey());
    return provider;
  }();
  return default_provider;
}

void PelvaPalisarActionView::RefreshIcon() {
  // The image takes its size from here, so the preferred size has to be set before the call.
  const gfx::Size size = GetPreferredSize();
  // The image may be held after the view is gone, so the callback binds a weak pointer and yields
  // null then. Looking the provider up at call time also lets the same source pick up a changed
  // provider.
  auto source = std::make_unique<PelvaBadgeImageSource>(
      size,
      base::BindRepeating(
          [](base::WeakPtr<PelvaPalisarActionView> view)
              -> const ui::ColorProvider* {
            return view ? view->GetColorProviderForIcon() : nullptr;
          },
          weak_ptr_factory_.GetWeakPtr()),
      /*dot_mode=*/false, kIconSize, kIconHorizontalAdjustment);
  if (PalisarTabDataController* controller = GetActiveController()) {
    const std::string text = BadgeText(CountBlockedItems(*controller));
    std::unique_ptr<IconWithBadgeImageSource::Badge> badge;
    if (!text.empty()) {
      badge = std::make_unique<IconWithBadgeImageSource::Badge>(
          text, kBadgeTextColor, kBadgeBackgroundColor);
    }
    const bool enabled = controller->GetPalisarEnabled();
    source->SetIcon(LoadPalisarIcon(enabled));
    // A badge shows only with a count of at least 1, Palisar on and the preference set. With no
    // count `badge` is still null here.
    if (enabled &&
        profile_->GetPrefs()->GetBoolean(kPalisarStatsBadgeVisible)) {
      source->SetBadge(std::move(badge));
    }
  } else {
    source->SetIcon(LoadPalisarIcon(false));
  }
  SetImageModel(STATE_NORMAL, ui::ImageModel::FromImageSkia(
                                  gfx::ImageSkia(std::move(source), size)));
}

void PelvaPalisarActionView::TogglePanel() {
  if (!tab_strip_model_) {
    return;
  }
  // The last committed URL decides, so a navigation still under way does not count.
  if (content::WebContents* contents =
          tab_strip_model_->GetActiveWebContents();
      contents && IsLocalSchemeUrl(contents->GetLastCommittedURL())) {
    return;
  }
  // Made on the first press that gets this far and kept, so later presses reuse the manager and
  // only its widget comes and goes.
  if (!bubble_manager_) {
    bubble_manager_ = WebUIBubbleManager::Create<PalisarPanelUI>(
        this, browser_, GURL(kPanelURL), kNameMessageId);
  }
  if (bubble_manager_->GetBubbleWidget()) {
    bubble_manager_->CloseBubble();
    return;
  }
  bubble_manager_->ShowBubble(std::nullopt, views::BubbleBorder::TOP_RIGHT,
                              ui::ElementIdentifier());
}

SkPath PelvaPalisarActionView::GetHighlightPath() const {
  const gfx::Size size = GetPreferredSize();
  const float radius = views::LayoutProvider::Get()->GetCornerRadiusMetric(
      views::Emphasis::kHigh, size);
  SkPath path;
  path.addRoundRect(SkRect::MakeWH(size.width(), size.height()), radius,
                    radius);
  return path;
}

// static
gfx::ImageSkia PelvaPalisarActionView::LoadPalisarIcon(bool enabled) {
  gfx::ImageSkia image;
  // A process without resources (a bare test) draws no picture.
  if (!ui::ResourceBundle::HasSharedInstance()) {
    return image;
  }
  ui::ResourceBundle& bundle = ui::ResourceBundle::GetSharedInstance();
  // The two scales come from separate resources, each read at scale 1; the second picture is then
  // registered as scale 2, so its pixels are used as they are and not enlarged.
  image.AddRepresentation(gfx::ImageSkiaRep(
      bundle.GetImageSkiaNamed(enabled ? kIconOn1x : kIconOff1x)
          ->GetRepresentation(1.0f),
      1.0f));
  image.AddRepresentation(gfx::ImageSkiaRep(
      bundle.GetImageSkiaNamed(enabled ? kIconOn2x : kIconOff2x)
          ->GetRepresentation(1.0f),
      2.0f));
  return image;
}

// static
int PelvaPalisarActionView::CountBlockedItems(
    const PalisarTabDataController& controller) {
  return static_cast<int>(controller.resource_list_blocked_ads().size() +
                          controller.resource_list_http_redirects().size() +
                          controller.resource_list_blocked_js().size() +
                          controller.resource_list_blocked_fingerprints().size());
}

// static
bool PelvaPalisarActionView::IsLocalSchemeUrl(const GURL& url) {
  for (std::string_view scheme : kLocalSchemes) {
    if (url.SchemeIs(scheme)) {
      return true;
    }
  }
  return false;
}

std::u16string PelvaPalisarActionView::GetTooltipText(
    const gfx::Point& point) const {
  // The count is not capped and does not depend on the badge being shown: 1500 reads "1,500" while
  // the badge says "99+", and with Palisar off the number still appears.
  if (PalisarTabDataController* controller = GetActiveController()) {
    if (const int count = CountBlockedItems(*controller); count >= 1) {
      return l10n_util::GetStringFUTF16(kTooltipMessageId,
                                        base::FormatNumber(count));
    }
  }
  return l10n_util::GetStringUTF16(kNameMessageId);
}

std::unique_ptr<views::LabelButtonBorder>
PelvaPalisarActionView::CreateDefaultBorder() const {
  return std::make_unique<views::LabelButtonBorder>(gfx::Insets());
}

// Without a colour provider the ink drop stays as it was, since its base colour could not be
// looked up. The icon is not redrawn here because its source fetches the provider through a
// callback.
void PelvaPalisarActionView::OnThemeChanged() {
  views::LabelButton::OnThemeChanged();
  const ui::ColorProvider* provider = GetColorProvider();
  if (!provider) {
    return;
  }
  views::InkDropHost* ink_drop = views::InkDrop::Get(this);
  ink_drop->SetMode(views::InkDropHost::InkDropMode::ON);
  ink_drop->Reset();
  SetHasInkDropActionOnClick(true);
  ink_drop->SetVisibleOpacity(kInkDropVisibleOpacity);
  ink_drop->SetHighlightOpacity(kInkDropHighlightOpacity);
  ink_drop->SetBaseColor(provider->GetColor(kColorOmniboxText));
}

void PelvaPalisarActionView::OnResourcesChanged() {
  RefreshIcon();
}

void PelvaPalisarActionView::OnPalisarEnabledChanged() {
  RefreshIcon();
}

void PelvaPalisarActionView::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  // Events that leave the active tab in place, such as a background tab being added, end here; the
  // add and remove below would otherwise hit the same controller.
  if (selection.old_contents == selection.new_contents) {
    return;
  }
  // Contents put in without the tab's helpers have no controller to follow.
  if (PalisarTabDataController* controller =
          selection.new_contents
              ? PalisarTabDataController::FromWebContents(
                    selection.new_contents)
              : nullptr) {
    controller->AddObserver(this);
  }
  if (PalisarTabDataController* controller =
          selection.old_contents
              ? PalisarTabDataController::FromWebContents(
                    selection.old_contents)
              : nullptr) {
    controller->RemoveObserver(this);
  }
  // After the last tab closes new_contents is null and this draws the off icon.
  RefreshIcon();
}

void PelvaPalisarActionView::OnTabStripModelDestroyed(
    TabStripModel* tab_strip_model) {
  // A view kept past its window: its tabs and their controllers are gone.
  tab_strip_model_ = nullptr;
  // With the strip null no controller is found, so this draws the off icon without reading the
  // profile.
  RefreshIcon();
}
