#include "chrome/browser/renderer_context_menu/render_view_context_menu.h"

#include <string>

bool ContextMenuContentType::SupportsGroup(int group) const {
  switch (group) {
    case ITEM_GROUP_MEDIA_IMAGE:
      return params_.media_type ==
             blink::mojom::ContextMenuDataMediaType::kImage;
    case ITEM_GROUP_LINK:
      return !params_.link_url.is_empty();
    default:
      return true;
  }
}

RenderViewContextMenu::RenderViewContextMenu(
    const content::ContextMenuParams& params,
    std::vector<int> platform_command_ids)
    : menu_model_(this),
      params_(params),
      content_type_(params),
      platform_command_ids_(std::move(platform_command_ids)) {}

RenderViewContextMenu::~RenderViewContextMenu() = default;

void RenderViewContextMenu::InitMenu() {
  for (int id : platform_command_ids_) {
    menu_model_.AddItem(id, std::u16string());
  }
}
