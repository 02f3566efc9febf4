/*
 * Measures a badge cell from its image, with an empty size without one.
 */
#include "platform/mac/ui/views/controls/menu/tessal_new_tag_attachment_cell.h"

NSSize TessalNewTagAttachmentCell::cellSize() const {
  return image() ? image()->size : NSSize();
}

NSPoint TessalNewTagAttachmentCell::cellBaselineOffset() const {
  return {0, -3};
}
