// A uniquely named directory that is deleted, with its contents, when the
// object goes away. Mostly for tests and for scratch space.
//
//   base::ScopedTempDir temp_dir;
//   ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
//   base::FilePath file = temp_dir.GetPath().AppendASCII("prefs.json");
//
// Movable, not copyable (one owner deletes). Threading: deletion blocks on
// the disk.

#ifndef BASE_FILES_SCOPED_TEMP_DIR_H_
#define BASE_FILES_SCOPED_TEMP_DIR_H_

#include "base/files/file_path.h"

namespace base {

class ScopedTempDir {
 public:
  ScopedTempDir();
  ScopedTempDir(ScopedTempDir&& other) noexcept;
  ScopedTempDir& operator=(ScopedTempDir&& other);
  ~ScopedTempDir();

  // Each returns false, creating nothing, when a directory is already held.
  [[nodiscard]] bool CreateUniqueTempDir();
  [[nodiscard]] bool CreateUniqueTempDirUnderPath(const FilePath& path);
  // Takes ownership of `path`, creating it when missing.
  [[nodiscard]] bool Set(const FilePath& path);

  // Deletes the directory now; true when it is gone.
  [[nodiscard]] bool Delete();
  // Gives up ownership: the directory stays.
  [[nodiscard]] FilePath Take();

  // REQUIRES: IsValid().
  const FilePath& GetPath() const;
  bool IsValid() const;

 private:
  FilePath path_;
};

}  // namespace base

#endif  // BASE_FILES_SCOPED_TEMP_DIR_H_
