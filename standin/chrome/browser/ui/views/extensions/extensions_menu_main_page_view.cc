/*
 * Assembles the main page of the menu in a fixed order of children: header, entry container, then
 * the optional foot button. Create() goes through the embedder's factory if one is installed, and
 * otherwise constructs this class.
 */
#include "chrome/browser/ui/views/extensions/extensions_menu_main_page_view.h"

#include "ui/base/l10n/l10n_util.h"
#include "ui/base/models/image_model.h"
#include "ui/color/color_id.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/hover_button.h"
#include "ui/views/controls/button/toggle_button.h"

namespace {

constexpr gfx::VectorIcon kSettingsIcon{"settings"};
constexpr int kSettingsIconSize = 16;

ExtensionsMenuMainPageView::Factory g_factory = nullptr;
// Read only while a page is being constructed. It is process-wide and keeps its value until set
// again, so a test that turns it on must turn it off.
bool g_omit_foot_button = false;

}  // namespace

// static
std::unique_ptr<ExtensionsMenuMainPageView> ExtensionsMenuMainPageView::Create(
    Browser* browser) {
  if (g_factory) {
    return g_factory(browser);
  }
  return std::make_unique<ExtensionsMenuMainPageView>(browser);
}

// static
void ExtensionsMenuMainPageView::SetFactory(Factory factory) {
  g_factory = factory;
}

// static
void ExtensionsMenuMainPageView::SetOmitFootButtonForTesting(bool omit) {
  g_omit_foot_button = omit;
}

ExtensionsMenuMainPageView::ExtensionsMenuMainPageView(Browser*) {
  // AddChildView() takes ownership and returns a raw pointer, which lets the toggle be added to
  // the header afterwards.
  views::View* header = AddChildView(std::make_unique<views::View>());
  site_settings_toggle_ =
      header->AddChildView(std::make_unique<views::ToggleButton>());
  // Where the extensions' entries go.
  AddChildView(std::make_unique<views::View>());
  if (!g_omit_foot_button) {
    AddChildView(std::make_unique<HoverButton>(
        views::Button::PressedCallback(),
        ui::ImageModel::FromVectorIcon(kSettingsIcon, ui::kColorMenuIcon,
                                       kSettingsIconSize),
        l10n_util::GetStringUTF16(IDS_EXTENSIONS_MENU_MANAGE_EXTENSIONS)));
  }
}

ExtensionsMenuMainPageView::~ExtensionsMenuMainPageView() = default;
