// One tab of the strip: its title and sound state, its alert indicator and
// close button, its tooltip and its insets. Nothing is drawn.
//
//   auto tab = std::make_unique<Tab>(tab_strip);
//   tab->SetData(TabRendererData::FromTabInModel(model, index));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_H_

#include <optional>
#include <string>

#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "chrome/browser/ui/views/tabs/alert_indicator_button.h"
#include "chrome/browser/ui/views/tabs/tab_slot_view.h"

class Browser;
class TabSlotController;

class Tab : public TabSlotView {
  VIEWS_METADATA_DECLARED_IN("Tab",
                             "chrome/browser/ui/views/tabs/tab",
                             TabSlotView)

 public:
  // The embedder's answer whether `browser`'s tabs keep their mute
  // indicators from being clicked; none: they never do.
  using MuteIndicatorNotClickableHook = bool (*)(const Browser* browser);
  static void SetMuteIndicatorNotClickableHook(
      MuteIndicatorNotClickableHook hook);

  // The platform's tooltip of a tab: its title, and on a second line what
  // its sound does.
  static std::u16string GetTooltipText(
      const std::u16string& title,
      std::optional<TabAlertState> alert_state);

  // `controller` outlives the tab.
  explicit Tab(TabSlotController* controller);
  ~Tab() override;

  TabSlotController* controller() const { return controller_; }
  void SetData(TabRendererData data);
  const TabRendererData& data() const { return data_; }
  // The alert state the indicator shows: the first of the data's.
  std::optional<TabAlertState> GetAlertStateToShow() const;

  AlertIndicatorButtonBase* alert_indicator_button() const {
    return alert_indicator_button_;
  }
  views::View* close_button() const { return close_button_; }

  bool IsActive() const;
  bool IsSelected() const;
  // Whether the tab's mute indicator may not be clicked.
  bool IsMuteIndicatorNotClickable() const;
  // Whether the tab has room for a mute toggle `required_width` wide.
  bool ShouldEnableMuteToggle(int required_width) const;

  // The tab became active or stopped being so: the indicator re-checks its
  // mute toggle.
  virtual void ActiveStateChanged();
  // The width, from the left, that a click selects the tab in: up to the
  // leftmost visible button.
  virtual int GetWidthOfLargestSelectableRegion() const;

  // The stored tooltip (none unless set).
  void SetTooltipText(std::u16string text) { tooltip_text_ = std::move(text); }
  void UpdateAccessibleName();

  // TabSlotView:
  ViewType GetTabSlotViewType() const override { return ViewType::kTab; }
  // views::View:
  std::u16string GetTooltipText(const gfx::Point& point) const override;

 private:
  TabSlotController* const controller_;
  TabRendererData data_;
  AlertIndicatorButtonBase* alert_indicator_button_ = nullptr;
  views::View* close_button_ = nullptr;
  std::u16string tooltip_text_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_H_
