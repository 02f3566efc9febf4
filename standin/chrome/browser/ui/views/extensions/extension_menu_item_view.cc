/*
 * Makes extension menu rows through a replaceable factory and keeps the optional pin button in
 * step with the extension's pin state. Create() forwards its arguments to the installed factory,
 * or constructs this class when there is none. The constructor settles once whether a pin button
 * exists, and UpdatePinButton() depends on that choice.
 */
#include "chrome/browser/ui/views/extensions/extension_menu_item_view.h"

#include <utility>

#include "base/check.h"
#include "base/feature_list.h"
#include "chrome/browser/ui/ui_features.h"
#include "ui/base/models/image_model.h"
#include "ui/color/color_id.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/image_button.h"

namespace {

constexpr gfx::VectorIcon kKeepIcon{"keep"};
constexpr gfx::VectorIcon kKeepOffIcon{"keep_off"};
constexpr int kPinIconSize = 16;

// Shared by the whole process; a change affects later Create() calls, while items already made
// stay as they are.
ExtensionMenuItemView::Factory g_factory = nullptr;

}  // namespace

// static
std::unique_ptr<ExtensionMenuItemView> ExtensionMenuItemView::Create(
    Browser* browser,
    std::unique_ptr<ToolbarActionViewController> controller,
    bool allow_pinning) {
  if (g_factory) {
    return g_factory(browser, std::move(controller), allow_pinning);
  }
  return std::make_unique<ExtensionMenuItemView>(browser,
                                                 std::move(controller),
                                                 allow_pinning);
}

// static
void ExtensionMenuItemView::SetFactory(Factory factory) {
  g_factory = factory;
}

ExtensionMenuItemView::ExtensionMenuItemView(
    Browser* browser,
    std::unique_ptr<ToolbarActionViewController> controller,
    bool allow_pinning)
    : browser_(browser), controller_(std::move(controller)) {
  CHECK(!base::FeatureList::IsEnabled(features::kExtensionsMenuAccessControl));
  // Tests the member, because the parameter of the same meaning was emptied by the move in the
  // initialiser list.
  CHECK(controller_);
  if (allow_pinning) {
    pin_button_ = AddChildView(std::make_unique<views::ImageButton>());
  }
}

ExtensionMenuItemView::~ExtensionMenuItemView() = default;

void ExtensionMenuItemView::UpdatePinButton(bool is_force_pinned,
                                            bool is_pinned) {
  if (!pin_button_) {
    return;
  }
  pin_button_toggled_ = is_pinned;
  pin_button_enabled_ = !is_force_pinned;
  pin_button_->SetTooltipText(is_force_pinned ? u"Pinned by your administrator"
                              : is_pinned     ? u"Unpin"
                                              : u"Pin");
  // The icon shows what a press would do, not the present state: a pinned extension gets
  // "keep_off", an unpinned one "keep".
  pin_button_->SetImageModel(
      views::Button::STATE_NORMAL,
      ui::ImageModel::FromVectorIcon(is_pinned ? kKeepOffIcon : kKeepIcon,
                                     ui::kColorMenuIcon, kPinIconSize));
}
