/*
 * Shows one hover card that is created on first use and then retargeted from tab to tab. Whether
 * it previews page images depends on a feature flag and a local state preference; the combined
 * answer is cached and refreshed when the preference changes. With previews on, each update for a
 * tab also follows that tab's thumbnail through a single observer.
 */
#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"

#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

// Local state when it has the previews switch registered, else null.
PrefService* LocalStateWithPreviewsSwitch() {
  PrefService* local_state =
      g_browser_process ? g_browser_process->local_state() : nullptr;
  // A preference has to be registered before it can be read or observed, so callers get null and
  // skip both when it is not.
  return local_state &&
                 local_state->FindPreference(prefs::kHoverCardImagesEnabled)
             ? local_state
             : nullptr;
}

}  // namespace

// static
bool TabHoverCardController::AreHoverCardImagesEnabled() {
  if (!base::FeatureList::IsEnabled(features::kTabHoverCardImages)) {
    return false;
  }
  PrefService* local_state = LocalStateWithPreviewsSwitch();
  return local_state &&
         local_state->GetBoolean(prefs::kHoverCardImagesEnabled);
}

TabHoverCardController::TabHoverCardController(Browser* browser)
    : hover_card_image_previews_enabled_(AreHoverCardImagesEnabled()),
      browser_(browser) {
  // When this is null the cached flag is already false, and it stays so because nothing is
  // observed.
  if (PrefService* local_state = LocalStateWithPreviewsSwitch()) {
    local_state_registrar_.Init(local_state);
    local_state_registrar_.Add(
        prefs::kHoverCardImagesEnabled,
        base::BindRepeating(
            &TabHoverCardController::OnHovercardImagesEnabledChanged,
            base::Unretained(this)));
  }
}

TabHoverCardController::~TabHoverCardController() = default;

void TabHoverCardController::UpdateHoverCard(
    Tab* tab,
    TabSlotController::HoverCardUpdateType update_type) {
  ++update_count_;
  // A null tab hides the card but keeps the object, so the next hover reuses it.
  if (!tab) {
    if (hover_card_) {
      hover_card_->visible = false;
      hover_card_->target = nullptr;
    }
    return;
  }
  if (!hover_card_) {
    CreateHoverCard(tab);
  }
  hover_card_->target = tab;
  hover_card_->visible = true;
  if (hover_card_image_previews_enabled_) {
    ObserveThumbnail(tab);
  }
}

void TabHoverCardController::CreateHoverCard(Tab* tab) {
  hover_card_ = std::make_unique<TabHoverCardBubbleView>();
  hover_card_->target = tab;
  hover_card_->has_thumbnail_view = hover_card_image_previews_enabled_;
  if (hover_card_image_previews_enabled_) {
    // The observer exists from the start when previews are on, even if the tab turns out to have
    // no thumbnail.
    EnsureThumbnailObserver();
  }
}

void TabHoverCardController::OnHovercardImagesEnabledChanged() {
  hover_card_image_previews_enabled_ = AreHoverCardImagesEnabled();
}

void TabHoverCardController::ObserveThumbnail(Tab* tab) {
  // Each lookup can come back empty: no strip set, no contents for the tab, or no tab interface
  // for the contents. In that case the observer is left as it is.
  content::WebContents* contents =
      tab_strip_ ? tab_strip_->GetWebContentsOf(tab) : nullptr;
  tabs::TabInterface* tab_interface =
      contents ? tabs::TabInterface::MaybeGetFromContents(contents) : nullptr;
  if (!tab_interface) {
    return;
  }
  scoped_refptr<ThumbnailImage> thumbnail = tab_interface->GetThumbnail();
  if (!thumbnail) {
    return;
  }
  EnsureThumbnailObserver();
  // Hovering the same tab again finds its image already observed and keeps the subscription. For a
  // new image, Subscribe() must come before the move, which empties `thumbnail`.
  if (thumbnail_observer_->current_image() != thumbnail.get()) {
    thumbnail_subscription_ = thumbnail->Subscribe();
    thumbnail_observer_->Observe(std::move(thumbnail));
  }
}

void TabHoverCardController::EnsureThumbnailObserver() {
  if (!thumbnail_observer_) {
    thumbnail_observer_ = std::make_unique<TabHoverCardThumbnailObserver>();
  }
}
