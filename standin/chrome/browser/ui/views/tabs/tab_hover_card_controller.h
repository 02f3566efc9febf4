// The hover card of a strip: shown for the tab hovered, moved to the next
// one, hidden when none is; with page previews (the tab's thumbnail) while
// they are enabled. Previews are enabled by the platform's switch: the
// feature "TabHoverCardImages" with the local-state preference
// prefs::kHoverCardImagesEnabled, which the controller follows.
//
//   controller->UpdateHoverCard(tab, HoverCardUpdateType::kHover);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_HOVER_CARD_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_HOVER_CARD_CONTROLLER_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "chrome/browser/ui/thumbnails/thumbnail_image.h"
#include "chrome/browser/ui/views/tabs/tab_slot_controller.h"
#include "components/prefs/pref_change_registrar.h"

class Browser;
class Tab;
class TabStrip;

// A card; nothing is drawn.
struct TabHoverCardBubbleView {
  Tab* target = nullptr;
  bool visible = true;
  // Made when previews were enabled as the card was.
  bool has_thumbnail_view = false;
};

// Keeps the hovered tab's thumbnail for the card.
class TabHoverCardThumbnailObserver {
 public:
  void Observe(scoped_refptr<ThumbnailImage> thumbnail) {
    thumbnail_ = std::move(thumbnail);
  }
  ThumbnailImage* current_image() const { return thumbnail_.get(); }

 private:
  scoped_refptr<ThumbnailImage> thumbnail_;
};

class TabHoverCardController {
 public:
  // The platform's switch of page previews.
  static bool AreHoverCardImagesEnabled();

  // `browser` outlives the controller.
  explicit TabHoverCardController(Browser* browser);
  TabHoverCardController(const TabHoverCardController&) = delete;
  TabHoverCardController& operator=(const TabHoverCardController&) = delete;
  virtual ~TabHoverCardController();

  // The strip whose tabs the cards are for; it outlives the controller.
  void set_tab_strip(TabStrip* tab_strip) { tab_strip_ = tab_strip; }

  // `tab` null hides the card; otherwise the card (made when there is
  // none) shows `tab`.
  void UpdateHoverCard(Tab* tab,
                       TabSlotController::HoverCardUpdateType update_type);

  Browser* browser() const { return browser_; }
  // Null before the first card.
  const TabHoverCardBubbleView* hover_card() const {
    return hover_card_.get();
  }
  bool hover_card_image_previews_enabled() const {
    return hover_card_image_previews_enabled_;
  }
  const ThumbnailImage::Subscription* thumbnail_subscription() const {
    return thumbnail_subscription_.get();
  }
  const TabHoverCardThumbnailObserver* thumbnail_observer() const {
    return thumbnail_observer_.get();
  }
  // How many updates reached the controller.
  int update_count() const { return update_count_; }

 protected:
  // Makes the card for `tab`, with its thumbnail view when previews are
  // enabled.
  virtual void CreateHoverCard(Tab* tab);
  // The platform's switch changed: previews follow it.
  virtual void OnHovercardImagesEnabledChanged();

  bool hover_card_image_previews_enabled_ = false;
  std::unique_ptr<ThumbnailImage::Subscription> thumbnail_subscription_;
  std::unique_ptr<TabHoverCardThumbnailObserver> thumbnail_observer_;

 private:
  // The hovered tab's thumbnail is watched while previews are enabled.
  void ObserveThumbnail(Tab* tab);
  void EnsureThumbnailObserver();

  Browser* const browser_;
  TabStrip* tab_strip_ = nullptr;
  std::unique_ptr<TabHoverCardBubbleView> hover_card_;
  PrefChangeRegistrar local_state_registrar_;
  int update_count_ = 0;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_HOVER_CARD_CONTROLLER_H_
