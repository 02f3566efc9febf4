/*
 * Gives nil or the node's description as help text; an inactive node gives nil on every system,
 * whatever its description.
 */
#include "platform/mac/ui/accessibility/platform/ax_platform_node_cocoa.h"

#include "platform/mac/base/mac/mac_util.h"

namespace ui {

std::optional<std::string> AXPlatformNodeCocoa::AXHelp() const {
  if (!node_.active) {
    return std::nullopt;
  }
  if (node_.description_from == AXNodeData::DescriptionFrom::kAriaDescription &&
      IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0) &&
      node_.html_tag != "fieldset") {
    return std::nullopt;
  }
  return node_.description;
}

}  // namespace ui
