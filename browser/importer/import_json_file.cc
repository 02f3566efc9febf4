/*
 * Turns a JSON file into a dictionary through a chain of checks: existence, size, reading, parsing
 * and type. The first one that fails ends the call with nullopt and, unless the file is simply
 * missing, a warning.
 */
#include "browser/importer/import_json_file.h"

#include <string>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/logging.h"

std::optional<base::Value::Dict> ReadImportJsonFile(
    const base::FilePath& path,
    const base::FilePath& source) {
  const base::FilePath& name = source.empty() ? path : source;
  if (!base::PathExists(path)) {
    return std::nullopt;
  }
  int64_t size = 0;
  // A size that cannot be determined is no failure yet; the read below decides then. Exactly
  // 67108864 bytes still pass, one more does not.
  if (base::GetFileSize(path, &size) &&
      static_cast<uint64_t>(size) > kMaxImportFileSize) {
    LOG(WARNING) << "Not importing " << name << ": larger than "
                 << kMaxImportFileSize << " bytes";
    return std::nullopt;
  }
  std::string text;
  // The limit again: the file may have grown since.
  if (!base::ReadFileToStringWithMaxSize(path, &text, kMaxImportFileSize)) {
    LOG(WARNING) << "Not importing " << name << ": cannot be read whole";
    return std::nullopt;
  }
  auto result = base::JSONReader::ReadAndReturnValueWithError(text);
  if (!result.has_value()) {
    LOG(WARNING) << "Not importing " << name << ": " << result.error().message;
    return std::nullopt;
  }
  if (!result->is_dict()) {
    LOG(WARNING) << "Not importing " << name << ": not a JSON object";
    return std::nullopt;
  }
  return std::move(*result).TakeDict();
}
