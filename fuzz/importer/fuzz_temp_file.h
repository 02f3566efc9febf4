// A file in a private temporary folder that each input is written to, for
// fuzz targets whose code under test reads files.

#ifndef FUZZ_IMPORTER_FUZZ_TEMP_FILE_H_
#define FUZZ_IMPORTER_FUZZ_TEMP_FILE_H_

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"

class FuzzTempFile {
 public:
  // `name` is the file's name inside the folder ("Preferences").
  explicit FuzzTempFile(std::string_view name) {
    CHECK(dir_.CreateUniqueTempDir());
    path_ = dir_.GetPath().Append(name);
  }

  const base::FilePath& Write(const uint8_t* data, size_t size) {
    CHECK(base::WriteFile(
        path_, std::string_view(reinterpret_cast<const char*>(data), size)));
    return path_;
  }

  const base::FilePath& folder() const { return dir_.GetPath(); }

 private:
  base::ScopedTempDir dir_;
  base::FilePath path_;
};

#endif  // FUZZ_IMPORTER_FUZZ_TEMP_FILE_H_
