/*
 * Fills a context menu with the command ids given at construction and records the commands that
 * are run. Filling waits for Init(), since a virtual InitMenu() called from the constructor would
 * not reach a subclass's override.
 */
#include "chrome/browser/renderer_context_menu/render_view_context_menu.h"

#include <string>

#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"

bool ContextMenuContentType::SupportsGroup(int group) const {
  switch (group) {
    case ITEM_GROUP_MEDIA_IMAGE:
      return params_.media_type ==
             blink::mojom::ContextMenuDataMediaType::kImage;
    case ITEM_GROUP_LINK:
      return !params_.link_url.is_empty();
    default:
      // Only the image and link groups depend on the place; for any other group the answer is yes.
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

RenderViewContextMenu::RenderViewContextMenu(
    content::RenderFrameHost& render_frame_host,
    const content::ContextMenuParams& params,
    std::vector<int> platform_command_ids)
    : menu_model_(this),
      source_web_contents_(
          content::WebContents::FromRenderFrameHost(&render_frame_host)),
      browser_context_(render_frame_host.GetBrowserContext()),
      params_(params),
      content_type_(params),
      platform_command_ids_(std::move(platform_command_ids)),
      render_frame_id_(render_frame_host.GetGlobalId()) {}

RenderViewContextMenu::~RenderViewContextMenu() = default;

// Looks the frame up by id on each call instead of keeping a pointer, which would dangle once the
// frame is gone. Callers must check for null each time.
content::RenderFrameHost* RenderViewContextMenu::GetRenderFrameHost() const {
  return source_web_contents_
             ? content::RenderFrameHost::FromID(render_frame_id_)
             : nullptr;
}

void RenderViewContextMenu::ExecuteCommand(int command_id, int event_flags) {
  platform_executed_commands_.push_back(command_id);
}

void RenderViewContextMenu::InitMenu() {
  for (int id : platform_command_ids_) {
    // The label is left empty; items are told apart by id and keep the order of the given list.
    menu_model_.AddItem(id, std::u16string());
  }
}
