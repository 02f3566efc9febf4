// The new-feature badge of a menu item on systems before macOS 10.15, which
// do not draw an attachment's own image and bounds: a cell the size of its
// image, placed 3 points below the text's baseline (where 10.15 puts the
// attachment's bounds).
//
//   auto cell = std::make_shared<TessalNewTagAttachmentCell>();
//   cell->setImage(badge);
//   attachment.setAttachmentCell(cell);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_TESSAL_NEW_TAG_ATTACHMENT_CELL_H_
#define PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_TESSAL_NEW_TAG_ATTACHMENT_CELL_H_

#include "mac/app_kit/ns_menu.h"

class TessalNewTagAttachmentCell : public NSTextAttachmentCell {
 public:
  NSSize cellSize() const override;
  NSPoint cellBaselineOffset() const override;
};

#endif  // PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_TESSAL_NEW_TAG_ATTACHMENT_CELL_H_
