#include "platform/mac/chrome/browser/renderer_context_menu/pelva_render_view_context_menu.h"

#include "platform/mac/base/mac/mac_util.h"

bool PelvaRenderViewContextMenu::InsertAfter(int anchor_id,
                                             int command_id,
                                             int string_id) {
  std::optional<size_t> index = menu_model_.GetIndexOfCommandId(anchor_id);
  if (!index) {
    return false;
  }
  menu_model_.InsertItemWithStringIdAt(*index + 1, command_id, string_id);
  return true;
}

void PelvaRenderViewContextMenu::InitMenu() {
  RenderViewContextMenu::InitMenu();
  InsertAfter(kPlatformAnchorOf56039CommandId, IDC_PELVA_CONTEXT_ITEM_56039,
              IDS_PELVA_CONTEXT_ITEM_56039);
  if (content_type().SupportsGroup(
          ContextMenuContentType::ITEM_GROUP_MEDIA_IMAGE) &&
      base::mac::MacOSVersion() >= 101500) {
    InsertAfter(kPlatformCopyImageCommandId,
                IDC_CONTENT_CONTEXT_IMAGE_TEXT_RECOGNITION,
                IDS_CONTENT_CONTEXT_IMAGE_TEXT_RECOGNITION);
  }
  const GURL& link = params().link_url;
  if (!link.is_empty() && link.is_valid()) {
    InsertAfter(kPlatformCopyLinkCommandId, IDC_COPY_CLEAN_LINK,
                IDS_COPY_CLEAN_LINK);
  }
  if (!menu_model_.GetIndexOfCommandId(IDC_COPY_CLEAN_LINK)) {
    InsertAfter(kPlatformCopyCommandId, IDC_COPY_CLEAN_LINK,
                IDS_COPY_CLEAN_LINK);
  }
}
