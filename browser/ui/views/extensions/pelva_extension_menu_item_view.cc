/*
 * Gives the older extensions menu's items the system's pin button. The platform's update runs
 * first and keeps its own pinned and force-pinned state; the restyling then goes on top, at
 * construction and again at each later update. An item built without a pin button passes through
 * untouched.
 */
#include "browser/ui/views/extensions/pelva_extension_menu_item_view.h"

#include <utility>

#include "browser/ui/views/extensions/pelva_extensions_menu_colors.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/models/image_model.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/highlight_path_generator.h"

PelvaExtensionMenuItemView::PelvaExtensionMenuItemView(
    Browser* browser,
    std::unique_ptr<ToolbarActionViewController> controller,
    bool allow_pinning)
    : ExtensionMenuItemView(browser, std::move(controller), allow_pinning) {
  if (!pin_button()) {
    return;
  }
  // The platform's constructor showed its own look; the system's applies
  // from the start.
  const ToolbarActionsModel* model =
      ToolbarActionsModel::Get(browser->profile());
  // The controller argument has been moved from by now, so the id is read through the base class's
  // accessor.
  const std::string& id = view_controller()->GetId();
  // A virtual call made while the base constructor runs can't reach this class's override, so the
  // update is repeated here with the model's current state.
  UpdatePinButton(model->IsActionForcePinned(id), model->IsActionPinned(id));
}

PelvaExtensionMenuItemView::~PelvaExtensionMenuItemView() = default;

void PelvaExtensionMenuItemView::UpdatePinButton(bool is_force_pinned,
                                                 bool is_pinned) {
  // Has to come first: the platform sets its own look here, which would otherwise replace the one
  // below.
  ExtensionMenuItemView::UpdatePinButton(is_force_pinned, is_pinned);
  views::ImageButton* button = pin_button();
  if (!button) {
    return;
  }
  const ui::ImageModel pin =
      ui::ImageModel::FromVectorIcon(kTivraPinIcon, kColorExtensionsMenuAccent);
  for (views::Button::ButtonState state :
       {views::Button::STATE_NORMAL, views::Button::STATE_HOVERED,
        views::Button::STATE_PRESSED, views::Button::STATE_DISABLED}) {
    button->SetImageModel(state, pin);
  }
  button->SetBorder(views::CreateEmptyBorder(
      gfx::Insets::TLBR(0, kPinButtonHorizontalPadding, 0,
                        kPinButtonHorizontalPadding)));
  // Clears any fixed size, so the button is measured from its icon and border: the icon's width
  // plus 4 + 4.
  button->SetPreferredSize(std::nullopt);
  views::InstallRoundRectHighlightPathGenerator(button, gfx::Insets(),
                                                kPinButtonCornerRadius);
}

std::unique_ptr<ExtensionMenuItemView> CreatePelvaExtensionMenuItemView(
    Browser* browser,
    std::unique_ptr<ToolbarActionViewController> controller,
    bool allow_pinning) {
  return std::make_unique<PelvaExtensionMenuItemView>(
      browser, std::move(controller), allow_pinning);
}
