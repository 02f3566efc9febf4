// The help text that an accessibility node gives the system (AXHelp). From
// macOS 11.0 the system reads an aria-description itself, so it is withheld
// here, except for a fieldset, whose description the system does not read;
// below 11.0 the description is the help text.
//
//   std::optional<std::string> help =
//       AXPlatformNodeCocoa(node).AXHelp();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_ACCESSIBILITY_PLATFORM_AX_PLATFORM_NODE_COCOA_H_
#define PLATFORM_MAC_UI_ACCESSIBILITY_PLATFORM_AX_PLATFORM_NODE_COCOA_H_

#include <optional>
#include <string>

namespace ui {

// What the node knows of itself.
struct AXNodeData {
  enum class DescriptionFrom { kNone, kAriaDescription, kTitle };
  bool active = true;
  std::string description;
  DescriptionFrom description_from = DescriptionFrom::kNone;
  std::string html_tag;
};

class AXPlatformNodeCocoa {
 public:
  explicit AXPlatformNodeCocoa(AXNodeData node) : node_(std::move(node)) {}
  // Nullopt is nil.
  std::optional<std::string> AXHelp() const;

 private:
  const AXNodeData node_;
};

}  // namespace ui

#endif  // PLATFORM_MAC_UI_ACCESSIBILITY_PLATFORM_AX_PLATFORM_NODE_COCOA_H_
