// Reading the pasteboard: image types and their extensions, and the URLs
// and titles that a pasteboard carries. From macOS 11.0 a file on the
// pasteboard that is a saved web location or an internet shortcut gives the
// URL stored in it; below, such files are plain file URLs.
//
//   auto links = ui::clipboard_util::URLsAndTitlesFromPasteboard(pb, true);
//
// Threading: the UI thread (files are read).

#ifndef PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_UTIL_MAC_H_
#define PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_UTIL_MAC_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mac/app_kit/ns_pasteboard.h"

namespace ui::clipboard_util {

// Internet shortcuts larger than this are not read.
inline constexpr int64_t kMaxInternetShortcutSize = 16384;

bool IsImageType(const std::string& type);
std::optional<std::string> PreferredExtensionOfType(const std::string& type);

struct URLAndTitle {
  std::string url;
  std::string title;
  bool operator==(const URLAndTitle&) const = default;
};
// One entry per item that carries a URL; file URLs only with
// `include_files`.
std::vector<URLAndTitle> URLsAndTitlesFromPasteboard(
    const NSPasteboard& pasteboard,
    bool include_files);

}  // namespace ui::clipboard_util

#endif  // PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_UTIL_MAC_H_
