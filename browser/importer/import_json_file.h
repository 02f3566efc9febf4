// Reads another browser's JSON file ("Local State", "Preferences",
// "Bookmarks") whole, with the platform's lenient JSON defaults.
//
//   std::optional<base::Value::Dict> root = ReadImportJsonFile(path);
//
// A missing file is nullopt without a word; an unreadable one, one larger
// than kMaxImportFileSize, or one that is not a JSON object is nullopt with
// one warning naming the file and the reason.
// Threading: any thread that may block.

#ifndef BROWSER_IMPORTER_IMPORT_JSON_FILE_H_
#define BROWSER_IMPORTER_IMPORT_JSON_FILE_H_

#include <stddef.h>

#include <optional>

#include "base/files/file_path.h"
#include "base/values.h"

// No browser writes these files this large; reading a larger one whole could
// exhaust memory, so it counts as unreadable.
inline constexpr size_t kMaxImportFileSize = 64 * 1024 * 1024;

// `source` names the file in warnings when `path` is a temporary copy of it.
std::optional<base::Value::Dict> ReadImportJsonFile(
    const base::FilePath& path,
    const base::FilePath& source = base::FilePath());

#endif  // BROWSER_IMPORTER_IMPORT_JSON_FILE_H_
