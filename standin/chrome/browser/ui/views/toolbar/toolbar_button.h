// The platform's toolbar button base and the toolbar buttons built on it.
// The buttons take the base they derive from as a parameter, so an
// embedder can place its own toolbar button class between them and this
// base (`ToolbarButtonImpl` is this base under the name the embedder's
// class derives from):
//
//   class ToolbarButton : public ToolbarButtonImpl { ... };
//   using AppMenuButton = AppMenuButtonT<ToolbarButton>;
//
// Each button's class metadata names the base it was given as its parent.
// The application menu button is in browser_app_menu_button.h.
// Nothing is drawn. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_BUTTON_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/ui/layout_constants.h"
#include "chrome/browser/ui/views/profiles/profile_menu_coordinator.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/base/pointer/touch_ui_controller.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/view.h"

class ToolbarButtonImpl : public views::LabelButton {
  VIEWS_METADATA_DECLARED_IN("ToolbarButton",
                             "chrome/browser/ui/views/toolbar/toolbar_button",
                             views::LabelButton)

 public:
  // A toolbar button running `callback` when pressed; menus of toolbar
  // buttons are not stood in.
  explicit ToolbarButtonImpl(PressedCallback callback = PressedCallback())
      : views::LabelButton(std::move(callback)) {}

  // The side of the button's square icon: 20, or 24 when the UI is laid out
  // for touch.
  virtual int GetIconSize() const {
    return ui::TouchUiController::Get()->touch_ui() ? 24 : 20;
  }

  // The space around the button's content: the toolbar's until set. A new
  // value runs UpdateColorsAndInsets() again.
  void SetLayoutInsets(const gfx::Insets& insets) {
    if (layout_insets_ == insets) {
      return;
    }
    layout_insets_ = insets;
    UpdateColorsAndInsets();
  }
  gfx::Insets GetLayoutInsets() const {
    return layout_insets_.value_or(::GetLayoutInsets(TOOLBAR_BUTTON));
  }
  // The toolbar's colours and border: an empty border of the layout insets.
  virtual void UpdateColorsAndInsets() {
    SetBorder(views::CreateEmptyBorder(GetLayoutInsets()));
  }

 protected:
  // views::LabelButton: the toolbar's border over the default one.
  void OnThemeChanged() override {
    views::LabelButton::OnThemeChanged();
    UpdateColorsAndInsets();
  }

 private:
  std::optional<gfx::Insets> layout_insets_;
};

// The insets of a toolbar button's ink drop and highlight within its
// bounds: its layout insets; none for another view.
inline gfx::Insets GetToolbarInkDropInsets(const views::View* host) {
  return host->IsA(ToolbarButtonImpl::MetaData())
             ? static_cast<const ToolbarButtonImpl*>(host)->GetLayoutInsets()
             : gfx::Insets();
}

#define STANDIN_TOOLBAR_BUTTON(class_name, parent_template_arg, file)       \
  template <typename Base>                                                  \
  class class_name##T : public parent_template_arg {                        \
    VIEWS_METADATA_DECLARED_IN(#class_name, file, parent_template_arg)      \
  };

STANDIN_TOOLBAR_BUTTON(AppMenuButton,
                       Base,
                       "chrome/browser/ui/views/frame/app_menu_button")
STANDIN_TOOLBAR_BUTTON(
    BatterySaverButton,
    Base,
    "chrome/browser/ui/views/performance_controls/battery_saver_button")
STANDIN_TOOLBAR_BUTTON(PerformanceInterventionButton,
                       Base,
                       "chrome/browser/ui/views/performance_controls/"
                       "performance_intervention_button")
STANDIN_TOOLBAR_BUTTON(
    ContextualTasksButton,
    Base,
    "chrome/browser/ui/views/contextual_tasks/contextual_tasks_button")
STANDIN_TOOLBAR_BUTTON(ContextualTasksCloseTabButton,
                       Base,
                       "chrome/browser/ui/views/contextual_tasks/"
                       "contextual_tasks_close_tab_button")
STANDIN_TOOLBAR_BUTTON(OverflowButton,
                       Base,
                       "chrome/browser/ui/views/toolbar/overflow_button")
STANDIN_TOOLBAR_BUTTON(
    ToolbarGlicActorTaskIcon,
    Base,
    "chrome/browser/ui/views/toolbar/toolbar_glic_actor_task_icon")
STANDIN_TOOLBAR_BUTTON(ToolbarGlicButton,
                       Base,
                       "chrome/browser/ui/views/toolbar/toolbar_glic_button")
STANDIN_TOOLBAR_BUTTON(MediaToolbarButtonView,
                       Base,
                       "chrome/browser/ui/views/global_media_controls/"
                       "media_toolbar_button_view")

#undef STANDIN_TOOLBAR_BUTTON

// The profile button of a window's toolbar. A press shows the window's
// profile menu anchored to the button; a press while it is shown closes it.
template <typename Base>
class AvatarToolbarButtonT : public Base {
  VIEWS_METADATA_DECLARED_IN(
      "AvatarToolbarButton",
      "chrome/browser/ui/views/profiles/avatar_toolbar_button",
      Base)

 public:
  // `browser` outlives the button; null only where no window is needed
  // (such a button opens no menu).
  explicit AvatarToolbarButtonT(Browser* browser = nullptr)
      : Base(base::BindRepeating(&AvatarToolbarButtonT::ButtonPressed,
                                 base::Unretained(this))),
        browser_(browser) {
    if (browser_) {
      menu_coordinator_ =
          std::make_unique<ProfileMenuCoordinator>(this, browser_);
    }
  }

  Browser* browser() const { return browser_; }
  // Null without a browser.
  ProfileMenuCoordinator* menu_coordinator() const {
    return menu_coordinator_.get();
  }

  // Shows `text` beside the icon, with the highlight in `color` (none: the
  // theme's).
  virtual void SetHighlight(const std::u16string& text,
                            std::optional<SkColor> color) {
    this->SetText(text);
    highlight_color_ = color;
  }
  std::optional<SkColor> highlight_color() const { return highlight_color_; }

 private:
  void ButtonPressed() {
    if (!menu_coordinator_) {
      return;
    }
    if (menu_coordinator_->IsShowing()) {
      menu_coordinator_->Hide();
    } else {
      menu_coordinator_->Show();
    }
  }

  Browser* const browser_;
  std::optional<SkColor> highlight_color_;
  // Declared last: it closes a menu still shown before the rest goes.
  std::unique_ptr<ProfileMenuCoordinator> menu_coordinator_;
};

// A toolbar button shown as a chip; it lists its flat edge as a property.
template <typename Base>
class ToolbarChipButtonT : public Base {
 public:
  static const views::ClassMetaData* MetaData() {
    static constexpr views::ClassMemberMetaData kMembers[] = {
        {"FlatEdge", "std::optional<ToolbarButton::Edge>"}};
    static const views::ClassMetaData data{
        "ToolbarChipButton", Base::MetaData(),
        "chrome/browser/ui/views/toolbar/toolbar_chip_button", kMembers};
    return &data;
  }
  const views::ClassMetaData* GetClassMetaData() const override {
    return MetaData();
  }
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_TOOLBAR_BUTTON_H_
