/*
 * Tests pasteboard types for images and turns pasteboard items into links.
 * URLsAndTitlesFromPasteboard walks the items in order and tries up to three sources for each: the
 * URL stored inside a referenced file, the item's own URL, then the file URL itself. StoredURL
 * picks the parser from the file's content type, and a nullopt from it lets the item fall through
 * to the next source.
 */
#include "platform/mac/ui/base/clipboard/clipboard_util_mac.h"

#include <string.h>

#include <unicode/ucnv.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/strings/string_split.h"
#include "mac/core_services/ut_type.h"
#include "mac/foundation/ns_url.h"
#include "platform/mac/base/mac/mac_util.h"

namespace ui::clipboard_util {
namespace {

constexpr char kFileScheme[] = "file://";

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

// The file name without folder or extension, so /tmp/News.webloc gives News.
std::string TitleOf(const std::string& path) {
  return base::FilePath(path).BaseName().RemoveExtension().value();
}

// The URL of a saved web location: the string under the key URL of its
// property list.
std::optional<std::string> ReadLocationFile(const std::string& path) {
  std::string text;
  if (!base::ReadFileToString(base::FilePath(path), &text)) {
    return std::nullopt;
  }
  // A failed search hands npos on to the next line, so one test of end covers all three. With the
  // key at 0, its 14 characters put start at 14; skipping the 8 of the opening tag gives 22, and
  // an end of 25 yields a 3-character URL.
  size_t key = text.find("<key>URL</key>");
  size_t start = key == std::string::npos ? key : text.find("<string>", key);
  size_t end = start == std::string::npos ? start : text.find("</string>", start);
  if (end == std::string::npos) {
    return std::nullopt;
  }
  start += strlen("<string>");
  return text.substr(start, end - start);
}

// The URL= line of the [InternetShortcut] section, from Windows-1252 text.
std::optional<std::string> ReadInternetShortcut(const std::string& path) {
  std::string bytes;
  if (!base::ReadFileToString(base::FilePath(path), &bytes)) {
    return std::nullopt;
  }
  // A Windows-1252 byte takes at most three bytes in UTF-8, as the euro sign does (0x80 becomes E2
  // 82 AC), and one more leaves room for the terminator: 100 bytes get a 301-byte buffer.
  std::string text(bytes.size() * 3 + 1, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length =
      ucnv_convert("UTF-8", "windows-1252", text.data(), text.size(),
                   bytes.data(), bytes.size(), &status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  // Cuts off the unused zero bytes, which would otherwise end up in the last line.
  text.resize(length);
  bool in_section = false;
  for (std::string_view line : base::SplitStringPiece(
           text, "\r\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    // Each section header sets the flag anew, so a URL= line of another section is passed over.
    if (line.starts_with('[')) {
      in_section = line == "[InternetShortcut]";
    } else if (in_section && line.starts_with("URL=")) {
      return std::string(line.substr(4));
    }
  }
  return std::nullopt;
}

// The URL stored in a location file or an internet shortcut (macOS 11.0).
std::optional<URLAndTitle> StoredURL(const std::string& path) {
  NSURL url = NSURL::fileURLWithPath(path);
  std::optional<UTType> type = url.contentType();
  if (!type) {
    return std::nullopt;
  }
  std::optional<std::string> stored;
  // For a shortcut, an unknown size counts as 16385, one over the limit, so the file is not read;
  // exactly 16384 bytes still passes.
  if (type->conformsToType(UTTypeInternetLocation())) {
    stored = ReadLocationFile(path);
  } else if (type->conformsToType(UTTypeInternetShortcut()) &&
             url.fileSize().value_or(kMaxInternetShortcutSize + 1) <=
                 kMaxInternetShortcutSize) {
    stored = ReadInternetShortcut(path);
  }
  if (!stored) {
    return std::nullopt;
  }
  return URLAndTitle{*stored, TitleOf(path)};
}

}  // namespace

bool IsImageType(const std::string& type) {
  if (IsBigSur()) {
    std::optional<UTType> uttype = UTType::typeWithIdentifier(type);
    return uttype && uttype->conformsToType(UTTypeImage());
  }
  return UTTypeConformsTo(type, kUTTypeImage);
}

std::optional<std::string> PreferredExtensionOfType(const std::string& type) {
  if (IsBigSur()) {
    std::optional<UTType> uttype = UTType::typeWithIdentifier(type);
    return uttype ? uttype->preferredFilenameExtension() : std::nullopt;
  }
  return UTTypeCopyPreferredTagWithClass(type, kUTTagClassFilenameExtension);
}

std::vector<URLAndTitle> URLsAndTitlesFromPasteboard(
    const NSPasteboard& pasteboard,
    bool include_files) {
  std::vector<URLAndTitle> result;
  for (const NSPasteboardItem& item : pasteboard.pasteboardItems()) {
    std::optional<std::string> file_url =
        item.stringForType(NSPasteboardTypeFileURL);
    if (file_url && file_url->starts_with(kFileScheme) && IsBigSur()) {
      // A stored URL is taken even without include_files, and the continue keeps the item from
      // adding a second entry.
      if (std::optional<URLAndTitle> stored =
              StoredURL(file_url->substr(strlen(kFileScheme)))) {
        result.push_back(*stored);
        continue;
      }
    }
    if (std::optional<std::string> url = item.stringForType(NSPasteboardTypeURL)) {
      result.push_back({*url, item.stringForType(NSPasteboardTypeString)
                                  .value_or("")});
    } else if (file_url && include_files) {
      result.push_back({*file_url, ""});
    }
  }
  return result;
}

}  // namespace ui::clipboard_util
