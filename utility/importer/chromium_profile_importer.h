// Reads the history, the bookmarks and the bookmarks' favicons of one
// profile of a Chromium-family browser and hands them to the bridge.
//
//   auto importer = base::MakeRefCounted<ChromiumProfileImporter>();
//   importer->StartImport(source_profile, importer::HISTORY, bridge.get());
//
// The source files are never opened in place: each is copied to a new
// temporary file, the copy is read and then deleted on every path. An item
// comes whole or not at all: a database error part-way through a table hands
// over none of that table's rows. Bad input is logged once per file with its
// reason; the bridge still sees every item start and end, and the import end.
// Threading: StartImport runs on the import thread; Cancel() from any thread.

#ifndef UTILITY_IMPORTER_CHROMIUM_PROFILE_IMPORTER_H_
#define UTILITY_IMPORTER_CHROMIUM_PROFILE_IMPORTER_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/common/importer/imported_bookmark_entry.h"
#include "chrome/common/importer/importer_url_row.h"
#include "chrome/utility/importer/importer.h"

namespace sql {
class Database;
}
class ChromiumProfileImporter : public Importer {
 public:
  ChromiumProfileImporter();

  void StartImport(const importer::SourceProfile& source_profile,
                   uint16_t items,
                   ImporterBridge* bridge) override;

  // Appends the bookmarks of a "Bookmarks" file's bar and "other" roots (the
  // synced root is not read).
  static void ReadBookmarks(const base::Value::Dict& root,
                            std::vector<ImportedBookmarkEntry>* entries);

  // Appends the bookmarks under `folder` (a "folder" node), each with
  // `path` as its folder path; empty folders become folder entries. "url"
  // nodes without a valid URL are left out.
  static void ReadBookmarkFolder(const base::Value::Dict& folder,
                                 const std::vector<std::u16string>& path,
                                 bool is_in_toolbar,
                                 std::vector<ImportedBookmarkEntry>* entries);

  // A time of the source browser (microseconds since 1601) as a time; the
  // Unix epoch itself is the null time.
  static base::Time ChromiumTimeToTime(int64_t microseconds);

 private:
  ~ChromiumProfileImporter() override;

  void ImportHistory();
  // The rows of the history query; none after a database error part-way.
  std::vector<ImporterURLRow> ReadHistoryRows(sql::Database* db,
                                              const base::FilePath& source);
  void ImportBookmarks();
  void ImportFavicons();

  base::FilePath source_path_;
  std::u16string importer_name_;
};

#endif  // UTILITY_IMPORTER_CHROMIUM_PROFILE_IMPORTER_H_
