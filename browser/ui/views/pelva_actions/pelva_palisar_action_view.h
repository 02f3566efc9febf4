// The Palisar button at the trailing end of the location bar. For the
// window's active tab it shows the Palisar icon, on or off as the tab's
// site has Palisar, with a badge of the items Palisar blocked on the page
// (capped at "99+", unless the user hid the badge), and a tooltip with
// that number. A press opens the Palisar panel in a bubble anchored to the
// button, a second press closes it; on local pages a press does nothing.
// The button follows the active tab's PalisarTabDataController.
//
//   auto* button = container->AddChildView(
//       std::make_unique<PelvaPalisarActionView>(browser));
//   button->SetPreferredSize(gfx::Size(34, 28));
//   button->RefreshIcon();
//
// `browser` outlives the button. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_PALISAR_ACTION_VIEW_H_
#define BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_PALISAR_ACTION_VIEW_H_

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "third_party/skia/include/core/SkColor.h"
#include "third_party/skia/include/core/SkPath.h"
#include "ui/base/interaction/element_identifier.h"
#include "ui/gfx/image/image_skia.h"
#include "ui/views/controls/button/label_button.h"

class Browser;
class GURL;
class Profile;
class TabStripModel;
class WebUIBubbleManager;

namespace views {
class MenuButtonController;
}

class PelvaPalisarActionView
    : public views::LabelButton,
      public pelva_palisar::PalisarTabDataController::Observer,
      public TabStripModelObserver {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaPalisarActionView",
      "pelva/browser/ui/views/pelva_actions/pelva_palisar_action_view",
      views::LabelButton)

 public:
  DECLARE_CLASS_ELEMENT_IDENTIFIER_VALUE(PelvaPalisarActionView,
                                         kPalisarActionIcon);

  // Name, tooltip without a count, and the panel's task-manager title.
  static constexpr int kNameMessageId = 60010;
  // "$1" is the number of blocked items.
  static constexpr int kTooltipMessageId = 60051;
  // Icons at scale 1 and 2, Palisar on and off.
  static constexpr int kIconOn1x = 58729;
  static constexpr int kIconOn2x = 58730;
  static constexpr int kIconOff1x = 58731;
  static constexpr int kIconOff2x = 58732;
  static constexpr SkColor kBadgeTextColor = SK_ColorWHITE;
  static constexpr SkColor kBadgeBackgroundColor =
      SkColorSetARGB(0xFF, 0x63, 0x64, 0x72);
  // Counts from here on show "99+".
  static constexpr int kBadgeCap = 100;
  static constexpr int kIconSize = 18;
  static constexpr int kIconHorizontalAdjustment = -2;
  static constexpr float kInkDropVisibleOpacity = 0.16f;
  static constexpr float kInkDropHighlightOpacity = 0.1f;
  static constexpr char kPanelURL[] = "chrome://pelva-palisar.top-chrome";

  // REQUIRES: `browser` has a profile and a tab strip (checked).
  explicit PelvaPalisarActionView(Browser* browser);
  PelvaPalisarActionView(const PelvaPalisarActionView&) = delete;
  PelvaPalisarActionView& operator=(const PelvaPalisarActionView&) = delete;
  ~PelvaPalisarActionView() override;

  // Draws the icon and badge for the active tab at the preferred size.
  void RefreshIcon();
  // The pressed callback: opens or closes the panel.
  void TogglePanel();
  SkPath GetHighlightPath() const;
  // Null before the first press that opened the panel.
  WebUIBubbleManager* GetPanelBubbleManager() const {
    return bubble_manager_.get();
  }
  views::MenuButtonController* menu_button_controller() const {
    return menu_button_controller_;
  }

  // Empty without the shared resource bundle.
  static gfx::ImageSkia LoadPalisarIcon(bool enabled);
  // The four kinds of blocked items the tab's state records.
  static int CountBlockedItems(
      const pelva_palisar::PalisarTabDataController& controller);
  static bool IsLocalSchemeUrl(const GURL& url);

  // views::LabelButton:
  std::u16string GetTooltipText(const gfx::Point& point) const override;
  std::unique_ptr<views::LabelButtonBorder> CreateDefaultBorder()
      const override;

 protected:
  // views::LabelButton:
  void OnThemeChanged() override;

 private:
  // pelva_palisar::PalisarTabDataController::Observer:
  void OnResourcesChanged() override;
  void OnPalisarEnabledChanged() override;
  // TabStripModelObserver:
  void OnTabStripModelChanged(
      TabStripModel* tab_strip_model,
      const TabStripModelChange& change,
      const TabStripSelectionChange& selection) override;
  void OnTabStripModelDestroyed(TabStripModel* tab_strip_model) override;

  // Null without an active tab.
  pelva_palisar::PalisarTabDataController* GetActiveController() const;
  const ui::ColorProvider* GetColorProviderForIcon() const;

  views::MenuButtonController* menu_button_controller_ = nullptr;
  Browser* const browser_;
  Profile* const profile_;
  // Null once the model (and with it the browser) is gone before the view.
  raw_ptr<TabStripModel> tab_strip_model_;
  std::unique_ptr<WebUIBubbleManager> bubble_manager_;
  base::WeakPtrFactory<PelvaPalisarActionView> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_PALISAR_ACTION_VIEW_H_
