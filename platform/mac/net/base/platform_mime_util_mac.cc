#include "platform/mac/net/base/platform_mime_util_mac.h"

#include "mac/core_services/ut_type.h"
#include "platform/mac/base/mac/mac_util.h"

namespace net {
namespace {

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

}  // namespace

std::optional<std::string> ConvertTypeTagLegacy(
    const std::string& from_tag_class,
    const std::string& tag,
    const std::string& to_tag_class) {
  std::optional<std::string> identifier =
      UTTypeCreatePreferredIdentifierForTag(from_tag_class, tag, std::nullopt);
  if (!identifier || UTTypeIsDynamic(*identifier)) {
    return std::nullopt;
  }
  return UTTypeCopyPreferredTagWithClass(*identifier, to_tag_class);
}

bool PlatformMimeUtil::GetPlatformMimeTypeFromExtension(
    const std::string& extension,
    std::string* mime_type) const {
  std::string ext = extension.starts_with('.') ? extension.substr(1) : extension;
  std::optional<std::string> result;
  if (IsBigSur()) {
    UTType type = UTType::typeWithFilenameExtension(ext);
    if (!type.isDynamic()) {
      result = type.preferredMIMEType();
    }
  } else {
    result = ConvertTypeTagLegacy(kUTTagClassFilenameExtension, ext,
                                  kUTTagClassMIMEType);
  }
  if (!result) {
    return false;
  }
  *mime_type = *result;
  return true;
}

bool PlatformMimeUtil::GetPlatformPreferredExtensionForMimeType(
    const std::string& mime_type,
    std::string* extension) const {
  std::optional<std::string> result;
  if (IsBigSur()) {
    UTType type = UTType::typeWithMIMEType(mime_type);
    if (!type.isDynamic()) {
      result = type.preferredFilenameExtension();
    }
  } else {
    result = ConvertTypeTagLegacy(kUTTagClassMIMEType, mime_type,
                                  kUTTagClassFilenameExtension);
  }
  if (!result) {
    return false;
  }
  *extension = *result;
  return true;
}

void PlatformMimeUtil::GetPlatformExtensionsForMimeType(
    const std::string& mime_type,
    std::unordered_set<std::string>* extensions) const {
  if (IsBigSur()) {
    bool any = false;
    for (const UTType& type : UTType::typesWithTag(
             mime_type, UTTagClassMIMEType.get(), std::nullopt)) {
      if (!type.preferredFilenameExtension()) {
        continue;
      }
      any = true;
      auto tags = type.tags();
      for (const std::string& ext : tags[UTTagClassFilenameExtension.get()]) {
        extensions->insert(ext);
      }
    }
    std::string preferred;
    if (!any && GetPlatformPreferredExtensionForMimeType(mime_type, &preferred)) {
      extensions->insert(preferred);
    }
    return;
  }
  // No preferred-extension step here: no identifier, no extension.
  std::optional<std::vector<std::string>> identifiers =
      UTTypeCreateAllIdentifiersForTag(kUTTagClassMIMEType, mime_type,
                                       std::nullopt);
  if (!identifiers) {
    return;
  }
  for (const std::string& identifier : *identifiers) {
    if (std::optional<std::vector<std::string>> tags =
            UTTypeCopyAllTagsWithClass(identifier,
                                       kUTTagClassFilenameExtension)) {
      extensions->insert(tags->begin(), tags->end());
    }
  }
}

}  // namespace net
