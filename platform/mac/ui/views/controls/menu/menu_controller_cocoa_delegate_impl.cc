/*
 * Adds a badge image to the title of menu items that the model marks as new, and leaves other
 * items alone.
 */
#include "platform/mac/ui/views/controls/menu/menu_controller_cocoa_delegate_impl.h"

#include <memory>

#include "base/strings/utf_string_conversions.h"
#include "mac/foundation/ns_string.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/ui/views/controls/menu/tessal_new_tag_attachment_cell.h"
#include "ui/base/l10n/l10n_util.h"

// static
NSImage MenuControllerCocoaDelegateImpl::NewBadgeImage() {
  return {"new-badge", {28, 14}};
}

void MenuControllerCocoaDelegateImpl::controllerWillAddItem(
    NSMenuItem* menu_item,
    const ui::SimpleMenuModel& model,
    size_t index) {
  if (!model.IsNewFeatureAt(index)) {
    return;
  }
  NSTextAttachment attachment;
  const NSImage badge = NewBadgeImage();
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    attachment.setImage(badge);
    // The negative y drops the 14-point-high badge 3 points below the text baseline.
    attachment.setBounds({{0, -3}, badge.size});
  } else {
    auto cell = std::make_shared<TessalNewTagAttachmentCell>();
    cell->setImage(badge);
    attachment.setAttachmentCell(std::move(cell));
  }
  // Built from the plain title before that is changed below, so the badge's words do not enter the
  // attributed title beside its image.
  NSAttributedString title(menu_item->title);
  title.append(NSAttributedString::attributedStringWithAttachment(
      std::move(attachment)));
  menu_item->setAttributedTitle(std::move(title));
  // The plain title carries the badge as words, since a string cannot hold the image.
  menu_item->title = NSStringWithFormat(
      "%@ %@", {menu_item->title,
                base::UTF16ToUTF8(l10n_util::GetStringUTF16(IDS_NEW_BADGE))});
}
