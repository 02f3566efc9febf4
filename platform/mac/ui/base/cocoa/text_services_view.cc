/*
 * Serves Services requests for one type, UTF-8 plain text. The system asks
 * validRequestorForSendType whether this view can take part, then has the selection written out or
 * the returned text read in. The subclass supplies the selection, the editability and the
 * insertion, and no state is kept here between the calls.
 */
#include "platform/mac/ui/base/cocoa/text_services_view.h"

#include <algorithm>

#include "mac/core_services/ut_type.h"
#include "platform/mac/base/mac/mac_util.h"

namespace ui {
namespace {

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

}  // namespace

const NSResponder* TextServicesView::validRequestorForSendType(
    const std::optional<std::string>& send_type,
    const std::optional<std::string>& return_type) const {
  if (IsBigSur()) {
    const std::string text = UTTypeUTF8PlainText().identifier();
    // An absent type makes no demand, so a send-only request passes on a read-only view, but a
    // request to send text with an empty selection does not.
    bool can_send = !send_type || (*send_type == text && !SelectedText().empty());
    bool can_take = !return_type || (*return_type == text && IsEditable());
    if (can_send && can_take) {
      return this;
    }
  }
  return NSResponder::validRequestorForSendType(send_type, return_type);
}

bool TextServicesView::writeSelectionToPasteboard(
    NSPasteboard* pasteboard,
    const std::vector<std::string>& types) {
  if (!IsBigSur()) {
    return false;
  }
  const std::string text = UTTypeUTF8PlainText().identifier();
  if (std::find(types.begin(), types.end(), text) == types.end() ||
      SelectedText().empty()) {
    return false;
  }
  NSPasteboardItem item;
  item.setStringForType(SelectedText(), text);
  // Cleared only after the refusals above, so a false result leaves the old contents in place.
  pasteboard->clearContents();
  pasteboard->addItem(std::move(item));
  return true;
}

bool TextServicesView::readSelectionFromPasteboard(
    const NSPasteboard& pasteboard) {
  if (!IsBigSur()) {
    return false;
  }
  const std::string text = UTTypeUTF8PlainText().identifier();
  for (const NSPasteboardItem& item : pasteboard.pasteboardItems()) {
    if (std::optional<std::string> value = item.stringForType(text)) {
      InsertText(*value);
      return true;
    }
  }
  return false;
}

}  // namespace ui
