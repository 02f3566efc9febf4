// Writes the files of another browser's user-data folder the way that
// browser writes them, for tests of the import: "Local State",
// "Preferences" and "Secure Preferences", "Bookmarks" (with checksum, ids,
// guids, meta_info and the synced root), and "History" and "Favicons" made by
// SQL with their full schemas and meta tables.
//
//   base::FilePath chrome = import_test::UserDataFolder(library, "Application Support/Google/Chrome");
//   import_test::WriteLocalState(chrome, {{"Default", "Person 1"}});
//   import_test::WriteHistory(chrome.Append("Default"), {{.url = "https://a.test/", ...}});
//
// Every writer CHECKs that it succeeded. Threading: test thread.

#ifndef BROWSER_IMPORTER_TEST_IMPORT_FIXTURE_BUILDER_H_
#define BROWSER_IMPORTER_TEST_IMPORT_FIXTURE_BUILDER_H_

#include <stdint.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/values.h"

namespace import_test {

// Page transitions as the browsers store them.
inline constexpr int64_t kTransitionLink = 0;
inline constexpr int64_t kTransitionTyped = 1;
inline constexpr int64_t kTransitionAutoSubframe = 3;
inline constexpr int64_t kTransitionManualSubframe = 4;
inline constexpr int64_t kTransitionKeywordGenerated = 10;
inline constexpr int64_t kTransitionChainStart = 0x10000000;
inline constexpr int64_t kTransitionChainEnd = 0x20000000;
// A one-page navigation: starts and ends its redirect chain.
inline constexpr int64_t kChainStartAndEnd =
    kTransitionChainStart | kTransitionChainEnd;

// 2022-07-22 21:46:40 UTC in the browsers' microseconds since 1601.
inline constexpr int64_t kSampleTime = 13303000000000000;

// Makes (if needed) and returns `library`/`relative`.
base::FilePath UserDataFolder(const base::FilePath& library,
                              std::string_view relative);

// "Local State" with one "profile.info_cache" member per {id, name}; a name
// of nullopt leaves the member without "name".
void WriteLocalState(
    const base::FilePath& user_data,
    const std::vector<std::pair<std::string, std::optional<std::string>>>&
        profiles);

// A preferences file ("Preferences" or "Secure Preferences") with
// `extension_settings` as "extensions.settings" among the usual members.
void WritePreferences(const base::FilePath& file,
                      base::Value::Dict extension_settings);

// The settings of one extension as the browsers keep them.
struct ExtensionSettings {
  std::optional<bool> was_installed_by_default = false;
  std::optional<int> state = 1;
  std::optional<bool> from_webstore = true;
  // The manifest; nullopt writes a text instead of an object.
  std::optional<base::Value::Dict> manifest;
};
base::Value::Dict MakeExtensionSettings(ExtensionSettings settings);
// A plain extension's manifest.
base::Value::Dict ExtensionManifest();

struct BookmarkNode {
  static BookmarkNode Url(std::string name,
                          std::string url,
                          std::optional<std::string> date_added = "13303000000000000");
  static BookmarkNode Folder(std::string name,
                             std::vector<BookmarkNode> children);

  std::string type;  // "url" or "folder"
  std::string name;
  std::string url;
  std::optional<std::string> date_added;
  std::vector<BookmarkNode> children;
};

// "Bookmarks" with the three roots.
void WriteBookmarks(const base::FilePath& profile,
                    const BookmarkNode& bookmark_bar,
                    const BookmarkNode& other,
                    const BookmarkNode& synced);

struct HistoryVisit {
  int64_t visit_time = kSampleTime;
  int64_t transition = kTransitionLink | kChainStartAndEnd;
};
struct HistoryUrl {
  std::string url;
  std::string title;
  int typed_count = 0;
  int visit_count = 1;
  bool hidden = false;
  std::vector<HistoryVisit> visits;
};
void WriteHistory(const base::FilePath& profile,
                  const std::vector<HistoryUrl>& urls);

struct FaviconEntry {
  int64_t icon_id = 0;
  std::string icon_url;
  // One favicon_bitmaps row per element; none leaves the icon without one.
  std::vector<std::vector<uint8_t>> bitmaps;
  std::vector<std::string> page_urls;
};
void WriteFavicons(const base::FilePath& profile,
                   const std::vector<FaviconEntry>& icons);

// Every regular file under `dir` with its SHA-256 and modification time, to
// show that an import left the source untouched.
struct FileState {
  std::string sha256;
  int64_t mtime_ns = 0;
  bool operator==(const FileState&) const = default;
};
std::map<std::string, FileState> SnapshotTree(const base::FilePath& dir);

}  // namespace import_test

#endif  // BROWSER_IMPORTER_TEST_IMPORT_FIXTURE_BUILDER_H_
