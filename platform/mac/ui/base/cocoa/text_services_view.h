// The Services-menu part of the views that show text (web contents and
// native views): from macOS 11.0 they send their selection as UTF-8 plain
// text and insert returned text; below they serve no Services request (the
// question goes on along the responder chain, and the pasteboard calls
// answer no without touching the pasteboard).
//
//   class RenderWidgetHostViewCocoa : public ui::TextServicesView { ... };
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_BASE_COCOA_TEXT_SERVICES_VIEW_H_
#define PLATFORM_MAC_UI_BASE_COCOA_TEXT_SERVICES_VIEW_H_

#include <optional>
#include <string>
#include <vector>

#include "mac/app_kit/ns_pasteboard.h"
#include "mac/app_kit/ns_responder.h"

namespace ui {

class TextServicesView : public NSResponder {
 public:
  const NSResponder* validRequestorForSendType(
      const std::optional<std::string>& send_type,
      const std::optional<std::string>& return_type) const override;
  bool writeSelectionToPasteboard(NSPasteboard* pasteboard,
                                  const std::vector<std::string>& types);
  bool readSelectionFromPasteboard(const NSPasteboard& pasteboard);

 protected:
  virtual std::string SelectedText() const = 0;
  virtual bool IsEditable() const = 0;
  virtual void InsertText(const std::string& text) = 0;
};

}  // namespace ui

#endif  // PLATFORM_MAC_UI_BASE_COCOA_TEXT_SERVICES_VIEW_H_
