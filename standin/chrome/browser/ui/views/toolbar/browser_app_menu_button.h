// The toolbar button that opens a window's application menu. Every showing
// builds the menu's model anew, replacing the last one: the platform's own
// model when "AppMenuGlowUp" is on, else the model CreateAppMenuModel()
// makes, which an embedder's subclass replaces. No menu is drawn.
//
//   auto button = std::make_unique<BrowserAppMenuButton>(toolbar_view);
//   button->ShowMenu();
//   button->menu_model()->GetItemCount();
//
// The toolbar outlives the button. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_

#include <memory>
#include <optional>

#include "base/check.h"
#include "base/feature_list.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/toolbar/app_menu_model.h"
#include "chrome/browser/ui/views/toolbar/app_menu.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/color_utils.h"
#include "chrome/browser/ui/views/toolbar/toolbar_button.h"

class ToolbarView;

namespace features {
// The platform's other application menu; off by default.
BASE_DECLARE_FEATURE(kAppMenuGlowUp);
}  // namespace features

// The platform's model of `toolbar_view`'s window's application menu, made
// as the button makes it. `toolbar_view` outlives the model.
std::unique_ptr<AppMenuModel> CreatePlatformAppMenuModel(
    ToolbarView* toolbar_view);
// The platform's app menu over `model` for `toolbar_view`'s window.
std::unique_ptr<AppMenu> CreatePlatformAppMenu(ToolbarView* toolbar_view,
                                               ui::SimpleMenuModel* model,
                                               int run_types);

template <typename Base>
class BrowserAppMenuButtonT : public AppMenuButtonT<Base> {
  VIEWS_METADATA_DECLARED_IN(
      "BrowserAppMenuButton",
      "chrome/browser/ui/views/toolbar/browser_app_menu_button",
      AppMenuButtonT<Base>)

 public:
  // Null only where the button never shows its menu.
  explicit BrowserAppMenuButtonT(ToolbarView* toolbar_view = nullptr)
      : toolbar_view_(toolbar_view) {}
  ~BrowserAppMenuButtonT() override = default;

  // REQUIRES: the button has a toolbar.
  void ShowMenu() {
    CHECK(toolbar_view_);
    // The menu first: it refers to the model it runs.
    app_menu_.reset();
    menu_model_.reset();
    menu_model_ = base::FeatureList::IsEnabled(features::kAppMenuGlowUp)
                      ? CreatePlatformAppMenuModel(toolbar_view_)
                      : CreateAppMenuModel();
    menu_model_->Init();
    // The menu that runs the model, replacing the last one.
    app_menu_ = CreateAppMenu(menu_model_.get(), AppMenu::NO_FLAGS);
  }
  // The menu of the last showing; null before the first.
  AppMenu* app_menu() const { return app_menu_.get(); }

  ToolbarView* toolbar_view() const { return toolbar_view_; }
  // The model of the last showing; null before the first.
  AppMenuModel* menu_model() const { return menu_model_.get(); }

 protected:
  virtual std::unique_ptr<AppMenuModel> CreateAppMenuModel() {
    return CreatePlatformAppMenuModel(toolbar_view_);
  }
  virtual std::unique_ptr<AppMenu> CreateAppMenu(ui::SimpleMenuModel* model,
                                                 int run_types) {
    return CreatePlatformAppMenu(toolbar_view_, model, run_types);
  }

 private:
  ToolbarView* const toolbar_view_;
  std::unique_ptr<AppMenuModel> menu_model_;
  std::unique_ptr<AppMenu> app_menu_;

  // The alert highlight: a severity, and the colours the button shows for
  // it, set again by UpdateColors() (the toolbar button's colour update).
 public:
  enum class Severity { kNone = 0, kLow = 1, kMedium = 2, kHigh = 3 };
  // The share of the highlight colour blended over the toolbar's colour.
  static constexpr SkAlpha kHighlightBlendAlpha = 20;

  void SetSeverity(Severity severity) {
    severity_ = severity;
    UpdateColors();
  }
  Severity severity() const { return severity_; }
  // The highlight animation's current opacity, 0 to 1 (shown at once here).
  void SetHighlightOpacity(double opacity) {
    highlight_opacity_ = opacity;
    UpdateColors();
  }

  // The platform's answers: no border, not blended, its expanded-label
  // text colour while the label shows, its highlight colour for any alert.
  virtual bool ShouldPaintBorder() const { return false; }
  virtual bool ShouldBlendHighlightColor() const { return false; }
  virtual std::optional<SkColor> GetHighlightTextColor() const {
    const ui::ColorProvider* provider = this->GetColorProvider();
    if (!provider || !label_shown_) {
      return std::nullopt;
    }
    return provider->GetColor(kColorToolbarButtonTextExpanded);
  }
  virtual std::optional<SkColor> GetHighlightColor() const {
    const ui::ColorProvider* provider = this->GetColorProvider();
    if (!provider || severity_ == Severity::kNone) {
      return std::nullopt;
    }
    return provider->GetColor(kColorToolbarButtonHighlight);
  }

  // The highlight's background (none without a highlight colour): blended
  // over the toolbar colour when the button blends, at the animation's
  // opacity; and whether a border is painted around it.
  void UpdateColors() {
    highlight_background_.reset();
    const std::optional<SkColor> color = GetHighlightColor();
    const ui::ColorProvider* provider = this->GetColorProvider();
    if (!color || !provider) {
      return;
    }
    SkColor background = *color;
    if (ShouldBlendHighlightColor()) {
      background = color_utils::AlphaBlend(
          *color, provider->GetColor(kColorToolbar), kHighlightBlendAlpha);
    }
    highlight_background_ = SkColorSetA(
        background, static_cast<unsigned>(SkColorGetA(background) *
                                           highlight_opacity_ + 0.5));
  }
  const std::optional<SkColor>& highlight_background() const {
    return highlight_background_;
  }
  bool highlight_border() const {
    return highlight_background_.has_value() && ShouldPaintBorder();
  }
  void set_label_shown(bool shown) { label_shown_ = shown; }

 private:
  Severity severity_ = Severity::kNone;
  double highlight_opacity_ = 1.0;
  bool label_shown_ = false;
  std::optional<SkColor> highlight_background_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_
