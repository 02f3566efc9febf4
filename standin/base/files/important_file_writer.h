// Writes files that must never be seen half-written: preferences, rule
// stores, anything read back at the next start.
//
//   if (!base::ImportantFileWriter::WriteFileAtomically(path, json)) ...
//
// WriteFileAtomically writes a temporary file in the target's directory,
// flushes it to disk, then renames it over the target, so a reader sees the
// old file or the new one, never a mix; the directory is flushed as well so
// the rename survives a power loss. On failure the target is untouched and the
// temporary file is removed. A process killed mid-write leaves its temporary
// file ("." + name + ".tmp." + six letters or digits) behind;
// DeleteLeftoverTemporaryFiles() removes those of one target.
//
// Threading: blocks on the disk; call it from a MayBlock sequence.

#ifndef BASE_FILES_IMPORTANT_FILE_WRITER_H_
#define BASE_FILES_IMPORTANT_FILE_WRITER_H_

#include <string_view>

#include "base/files/file_path.h"

namespace base {

class ImportantFileWriter {
 public:
  // `histogram_suffix` names the caller in failure logs.
  [[nodiscard]] static bool WriteFileAtomically(
      const FilePath& path,
      std::string_view data,
      std::string_view histogram_suffix = std::string_view());

  // Deletes the regular files in `path`'s directory that WriteFileAtomically
  // (path, ...) names its temporary files, and nothing else. Call it before
  // the first write of `path`, when no write of it can be running.
  static void DeleteLeftoverTemporaryFiles(const FilePath& path);
};

}  // namespace base

#endif  // BASE_FILES_IMPORTANT_FILE_WRITER_H_
