/*
 * Puts the system's icon on the main page's foot button once, at construction, and sets the
 * toggle's colours at each theme change, since those are resolved values and don't follow the
 * theme by themselves.
 */
#include "browser/ui/views/extensions/pelva_extensions_menu_main_page_view.h"

#include "base/check.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_colors.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/models/image_model.h"
#include "ui/color/color_provider.h"
#include "ui/views/controls/button/hover_button.h"
#include "ui/views/controls/button/toggle_button.h"

PelvaExtensionsMenuMainPageView::PelvaExtensionsMenuMainPageView(
    Browser* browser)
    : ExtensionsMenuMainPageView(browser) {
  // The three checks build on each other: there must be a child before back() is read, it must be
  // a HoverButton before the unchecked cast, and its text must be the manage-extensions label, as
  // another hover button could be last.
  CHECK(!children().empty()) << "the page has no foot button";
  views::View* last = children().back().get();
  CHECK(last->IsA(HoverButton::MetaData())) << "the page has no foot button";
  auto* foot = static_cast<HoverButton*>(last);
  CHECK(foot->GetText() ==
        l10n_util::GetStringUTF16(IDS_EXTENSIONS_MENU_MANAGE_EXTENSIONS))
      << "the page has no foot button";
  foot->SetImageModel(
      views::Button::STATE_NORMAL,
      ui::ImageModel::FromVectorIcon(kTivraSettingsIcon, ui::kColorMenuIcon));
}

PelvaExtensionsMenuMainPageView::~PelvaExtensionsMenuMainPageView() = default;

void PelvaExtensionsMenuMainPageView::OnThemeChanged() {
  ExtensionsMenuMainPageView::OnThemeChanged();
  const ui::ColorProvider* provider = GetColorProvider();
  // The accent can't be resolved without a provider, so the view must have one by the time its
  // theme changes.
  CHECK(provider);
  site_settings_toggle()->SetThumbOnColor(SK_ColorWHITE);
  site_settings_toggle()->SetTrackOnColor(
      provider->GetColor(kColorExtensionsMenuAccent));
}

std::unique_ptr<ExtensionsMenuMainPageView>
CreatePelvaExtensionsMenuMainPageView(Browser* browser) {
  return std::make_unique<PelvaExtensionsMenuMainPageView>(browser);
}
