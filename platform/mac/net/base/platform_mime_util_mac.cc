/*
 * Answers MIME type and extension questions through whichever type interface the running system
 * has. The two single-answer queries share PreferredTag, which picks the interface and refuses
 * dynamic types. The query for all extensions walks the matching types itself and, from 11.0,
 * falls back on the single-answer query.
 */
#include "platform/mac/net/base/platform_mime_util_mac.h"

#include "mac/core_services/ut_type.h"
#include "platform/mac/base/mac/mac_util.h"

namespace net {
namespace {

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

}  // namespace

// Goes in two steps, tag to type identifier and identifier to tag: "jpg" gives "public.jpeg",
// which gives "image/jpeg". The second step can also come back empty, when the type has no tag of
// the wanted class.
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

namespace {

// The preferred tag of `to_tag_class` for `tag`, by the type class from
// 11.0 and by the older interface below; a dynamic type is no answer.
bool PreferredTag(const std::string& from_tag_class,
                  const std::string& tag,
                  const std::string& to_tag_class,
                  std::string* out) {
  std::optional<std::string> result;
  if (IsBigSur()) {
    // A class other than the MIME one is taken as the filename extension on both sides of this
    // lookup.
    UTType type = from_tag_class == kUTTagClassMIMEType
                      ? UTType::typeWithMIMEType(tag)
                      : UTType::typeWithFilenameExtension(tag);
    if (!type.isDynamic()) {
      result = to_tag_class == kUTTagClassMIMEType
                   ? type.preferredMIMEType()
                   : type.preferredFilenameExtension();
    }
  } else {
    result = ConvertTypeTagLegacy(from_tag_class, tag, to_tag_class);
  }
  // `*out` is left as it was when there is no answer.
  if (!result) {
    return false;
  }
  *out = *result;
  return true;
}

}  // namespace

bool PlatformMimeUtil::GetPlatformMimeTypeFromExtension(
    const std::string& extension,
    std::string* mime_type) const {
  // Just one dot goes: ".jpg" becomes "jpg", but "..jpg" becomes ".jpg".
  std::string ext = extension.starts_with('.') ? extension.substr(1) : extension;
  return PreferredTag(kUTTagClassFilenameExtension, ext, kUTTagClassMIMEType,
                      mime_type);
}

bool PlatformMimeUtil::GetPlatformPreferredExtensionForMimeType(
    const std::string& mime_type,
    std::string* extension) const {
  return PreferredTag(kUTTagClassMIMEType, mime_type,
                      kUTTagClassFilenameExtension, extension);
}

void PlatformMimeUtil::GetPlatformExtensionsForMimeType(
    const std::string& mime_type,
    std::unordered_set<std::string>* extensions) const {
  // `extensions` is added to, not cleared, on either path.
  if (IsBigSur()) {
    bool any = false;
    for (const UTType& type : UTType::typesWithTag(
             mime_type, UTTagClassMIMEType.get(), std::nullopt)) {
      // A type without a preferred extension adds nothing and doesn't count as found, so the
      // fallback below can still run.
      if (!type.preferredFilenameExtension()) {
        continue;
      }
      any = true;
      // A local copy, so the list stays alive while the inner loop walks it.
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
