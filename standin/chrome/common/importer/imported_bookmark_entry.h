// One bookmark or empty folder as an importer hands it over.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_IMPORTED_BOOKMARK_ENTRY_H_
#define STANDIN_CHROME_COMMON_IMPORTER_IMPORTED_BOOKMARK_ENTRY_H_

#include <string>
#include <vector>

#include "base/time/time.h"
#include "url/gurl.h"

struct ImportedBookmarkEntry {
  bool in_toolbar = false;
  bool is_folder = false;
  GURL url;
  // Folder names from the root folder down to the parent.
  std::vector<std::u16string> path;
  std::u16string title;
  base::Time creation_time;

  bool operator==(const ImportedBookmarkEntry&) const = default;
};

#endif  // STANDIN_CHROME_COMMON_IMPORTER_IMPORTED_BOOKMARK_ENTRY_H_
