// The system's answers about MIME types and filename extensions: from macOS
// 11.0 through the UTType class, below through the older C interface of
// type identifiers. A dynamic identifier (one the system made up for a tag
// no type claims) is no answer on either path.
//
//   std::string mime;
//   net::PlatformMimeUtil().GetPlatformMimeTypeFromExtension("jpg", &mime);
//
// Threading: any thread.

#ifndef PLATFORM_MAC_NET_BASE_PLATFORM_MIME_UTIL_MAC_H_
#define PLATFORM_MAC_NET_BASE_PLATFORM_MIME_UTIL_MAC_H_

#include <optional>
#include <string>
#include <unordered_set>

namespace net {

// The preferred tag of `to_tag_class` for `tag` of `from_tag_class`, by the
// older interface; nothing for a dynamic identifier. Used below 11.0.
std::optional<std::string> ConvertTypeTagLegacy(
    const std::string& from_tag_class,
    const std::string& tag,
    const std::string& to_tag_class);

class PlatformMimeUtil {
 public:
  // `extension` with or without one leading dot.
  bool GetPlatformMimeTypeFromExtension(const std::string& extension,
                                        std::string* mime_type) const;
  bool GetPlatformPreferredExtensionForMimeType(const std::string& mime_type,
                                                std::string* extension) const;
  // Adds every extension of the types that claim `mime_type`.
  void GetPlatformExtensionsForMimeType(
      const std::string& mime_type,
      std::unordered_set<std::string>* extensions) const;
};

}  // namespace net

#endif  // PLATFORM_MAC_NET_BASE_PLATFORM_MIME_UTIL_MAC_H_
