/*
 * Turns a file path into a type identifier and a type identifier into an icon. The identifier is
 * all that passes between the two steps, and both branch at macOS 11.0.
 */
#include "platform/mac/chrome/browser/icon_loader_mac.h"

#include <optional>

#include "mac/app_kit/ns_workspace.h"
#include "mac/core_services/ut_type.h"
#include "mac/foundation/ns_url.h"
#include "platform/mac/base/mac/mac_util.h"

// static
IconLoader::IconGroup IconLoader::GroupForFilepath(
    const base::FilePath& file_path) {
  std::string extension = file_path.FinalExtension();
  // The extension comes with its dot, which the type lookups do not take: ".txt" becomes "txt".
  if (!extension.empty()) {
    extension.erase(0, 1);
  }
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    // Without a content type the extension decides, and without either the generic content type
    // does.
    if (std::optional<UTType> type =
            NSURL::fileURLWithPath(file_path.value()).contentType()) {
      return type->identifier();
    }
    if (!extension.empty()) {
      return UTType::typeWithFilenameExtension(extension).identifier();
    }
    return UTTypeContent().identifier();
  }
  if (extension.empty()) {
    return kUTTypeContent;
  }
  return UTTypeCreatePreferredIdentifierForTag(kUTTagClassFilenameExtension,
                                               extension, std::nullopt)
      .value_or(kUTTypeContent);
}

// static
NSImage IconLoader::ReadIcon(const IconGroup& group, IconSize size) {
  NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
  // From 11.0 an identifier that names no type leaves this default image, which still gets its
  // size below.
  NSImage image;
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    image = workspace.iconForFileType(group);
  } else if (std::optional<UTType> type = UTType::typeWithIdentifier(group)) {
    image = workspace.iconForContentType(*type);
  }
  double points = size == SMALL ? 16 : 32;
  image.size = {points, points};
  return image;
}
