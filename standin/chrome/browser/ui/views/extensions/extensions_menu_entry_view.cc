/*
 * Builds a menu entry from three child buttons and pushes a State into them. The constructor wires
 * the caller's callbacks to the site-access toggle and the permissions button, and Update() later
 * sets what the buttons show. The context-menu part of that goes through a virtual method, so a
 * subclass supplied by the factory can change the images and size without replacing Update().
 */
#include "chrome/browser/ui/views/extensions/extensions_menu_entry_view.h"

#include <utility>

#include "base/functional/bind.h"
#include "ui/base/models/image_model.h"
#include "ui/color/color_id.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/hover_button.h"
#include "ui/views/controls/button/toggle_button.h"

namespace {

constexpr gfx::VectorIcon kKeepIcon{"keep"};
constexpr gfx::VectorIcon kMoreVertIcon{"more_vert"};
constexpr int kContextMenuIconSize = 16;
constexpr int kContextMenuButtonSize = 24;

ExtensionsMenuEntryView::Factory g_factory = nullptr;

}  // namespace

// static
std::unique_ptr<ExtensionsMenuEntryView> ExtensionsMenuEntryView::Create(
    Browser* browser,
    bool is_enterprise,
    ToolbarActionViewController* controller,
    SiteAccessToggledCallback site_access_toggle_callback,
    views::Button::PressedCallback site_permissions_button_callback) {
  // The callbacks are moved in whichever branch runs; returning here keeps the second move from
  // seeing emptied ones.
  if (g_factory) {
    return g_factory(browser, is_enterprise, controller,
                     std::move(site_access_toggle_callback),
                     std::move(site_permissions_button_callback));
  }
  return std::make_unique<ExtensionsMenuEntryView>(
      browser, is_enterprise, controller,
      std::move(site_access_toggle_callback),
      std::move(site_permissions_button_callback));
}

// static
void ExtensionsMenuEntryView::SetFactory(Factory factory) {
  g_factory = factory;
}

ExtensionsMenuEntryView::ExtensionsMenuEntryView(
    Browser*,
    bool is_enterprise,
    ToolbarActionViewController*,
    SiteAccessToggledCallback site_access_toggle_callback,
    views::Button::PressedCallback site_permissions_button_callback) {
  // The callback binds the address of the member, not its value, because the toggle does not exist
  // yet while its own callback is being built. The pointer is read at press time, after the
  // assignment here has filled it in.
  site_access_toggle_ = AddChildView(std::make_unique<views::ToggleButton>(
      base::BindRepeating(
          [](views::ToggleButton** toggle,
             const SiteAccessToggledCallback& callback) {
            // A caller may pass a null callback; running one would crash, so the press is then
            // ignored.
            if (callback) {
              callback.Run((*toggle)->GetIsOn());
            }
          },
          &site_access_toggle_, std::move(site_access_toggle_callback))));
  site_permissions_button_ = AddChildView(std::make_unique<HoverButton>(
      std::move(site_permissions_button_callback), ui::ImageModel(),
      std::u16string()));
  // The image stays empty until the first Update() supplies one.
  context_menu_button_ = AddChildView(std::make_unique<HoverButton>(
      views::Button::PressedCallback(), ui::ImageModel(), std::u16string()));
}

ExtensionsMenuEntryView::~ExtensionsMenuEntryView() = default;

void ExtensionsMenuEntryView::Update(const State& state) {
  site_access_toggle_->SetIsOn(state.site_access_on);
  site_permissions_button_->SetAccessibleName(state.site_permissions_text);
  UpdateContextMenuButton(state.is_action_pinned);
}

void ExtensionsMenuEntryView::UpdateContextMenuButton(bool is_action_pinned) {
  // A pinned extension shows the pin until hovered.
  context_menu_button_->SetImageModel(
      views::Button::STATE_NORMAL,
      ui::ImageModel::FromVectorIcon(
          is_action_pinned ? kKeepIcon : kMoreVertIcon, ui::kColorMenuIcon,
          kContextMenuIconSize));
  // The hovered image is the same for both pin states, so hovering visibly changes the icon only
  // for a pinned extension.
  context_menu_button_->SetImageModel(
      views::Button::STATE_HOVERED,
      ui::ImageModel::FromVectorIcon(kMoreVertIcon, ui::kColorMenuIcon,
                                     kContextMenuIconSize));
  // The button is 24 square for a 16 icon, so there is width to spare and the alignment set next
  // matters.
  context_menu_button_->SetPreferredSize(
      gfx::Size(kContextMenuButtonSize, kContextMenuButtonSize));
  context_menu_button_->SetHorizontalAlignment(
      views::HorizontalAlignment::kLeft);
}
