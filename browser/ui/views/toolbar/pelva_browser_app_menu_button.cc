/*
 * Fills in the hooks through which the platform's application menu button gets its model, its menu
 * and its highlight. The two factories put the system's model and menu in place of the platform's,
 * and the menu is built on whatever model it is handed. The colour hooks depend only on the
 * button's current severity and colour provider, so nothing is stored here.
 */
#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"

#include "browser/ui/toolbar/pelva_app_menu_model.h"
#include "browser/ui/views/toolbar/pelva_app_menu.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "ui/color/color_provider.h"

PelvaBrowserAppMenuButton::PelvaBrowserAppMenuButton(ToolbarView* toolbar_view)
    : BrowserAppMenuButton(toolbar_view) {}

PelvaBrowserAppMenuButton::~PelvaBrowserAppMenuButton() = default;

std::unique_ptr<AppMenuModel> PelvaBrowserAppMenuButton::CreateAppMenuModel() {
  // Made as the platform makes its model; the window has no accelerator
  // provider or menu icon controller here.
  Browser* const browser = toolbar_view()->browser();
  return std::make_unique<PelvaAppMenuModel>(nullptr, browser, nullptr,
                                             GetAppMenuAlertItem(browser));
}

std::unique_ptr<AppMenu> PelvaBrowserAppMenuButton::CreateAppMenu(
    ui::SimpleMenuModel* model,
    int run_types) {
  return std::make_unique<PelvaAppMenu>(toolbar_view()->browser(), model,
                                        run_types);
}

bool PelvaBrowserAppMenuButton::ShouldPaintBorder() const {
  return true;
}

bool PelvaBrowserAppMenuButton::ShouldBlendHighlightColor() const {
  return true;
}

std::optional<SkColor> PelvaBrowserAppMenuButton::GetHighlightTextColor()
    const {
  return std::nullopt;
}

std::optional<SkColor> PelvaBrowserAppMenuButton::GetHighlightColor() const {
  // A view has no colour provider until it is in a widget; until then there is no highlight,
  // whatever the severity.
  const ui::ColorProvider* provider = GetColorProvider();
  if (!provider) {
    return std::nullopt;
  }
  // Without a default case the compiler can warn when a severity is added; the return after the
  // switch covers a value outside the enumerators.
  switch (severity()) {
    case Severity::kNone:
      return std::nullopt;
    case Severity::kLow:
      return provider->GetColor(kColorAppMenuHighlightSeverityLow);
    case Severity::kMedium:
      return provider->GetColor(kColorAppMenuHighlightSeverityMedium);
    case Severity::kHigh:
      return provider->GetColor(kColorAppMenuHighlightSeverityHigh);
  }
  return std::nullopt;
}
