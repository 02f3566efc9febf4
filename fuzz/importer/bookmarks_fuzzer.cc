// "Bookmarks" bytes through the reader's JSON and folder walk.

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/json/json_reader.h"
#include "base/logging.h"
#include "utility/importer/chromium_profile_importer.h"

// Parses the input as a JSON object, lets ReadBookmarks collect entries and checks each one: only
// a folder may lack a valid URL, and every entry needs a non-empty path. Other input ends the run
// early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<base::Value::Dict> root = base::JSONReader::ReadDict(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!root) {
    return 0;
  }
  std::vector<ImportedBookmarkEntry> entries;
  ChromiumProfileImporter::ReadBookmarks(*root, &entries);
  for (const ImportedBookmarkEntry& entry : entries) {
    CHECK(entry.is_folder || entry.url.is_valid());
    CHECK(!entry.path.empty());
  }
  return 0;
}
