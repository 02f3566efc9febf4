// Points a PathService key somewhere else for the life of the object,
// restoring the previous override (or none) afterwards.
//
//   base::ScopedPathOverride home_override(base::DIR_HOME);  // a fresh temp dir
//
// Threading: create and destroy on the test's main thread.

#ifndef BASE_TEST_SCOPED_PATH_OVERRIDE_H_
#define BASE_TEST_SCOPED_PATH_OVERRIDE_H_

#include <optional>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"

namespace base {

class ScopedPathOverride {
 public:
  // Overrides `key` with a new temporary directory, deleted afterwards.
  explicit ScopedPathOverride(int key);
  // Overrides `key` with `dir` (made absolute, created when missing).
  ScopedPathOverride(int key, const FilePath& dir);
  ScopedPathOverride(int key,
                     const FilePath& path,
                     bool is_absolute,
                     bool create);
  ScopedPathOverride(const ScopedPathOverride&) = delete;
  ScopedPathOverride& operator=(const ScopedPathOverride&) = delete;
  ~ScopedPathOverride();

 private:
  void SaveOriginal();

  int key_;
  ScopedTempDir temp_dir_;
  std::optional<FilePath> original_override_;
};

}  // namespace base

#endif  // BASE_TEST_SCOPED_PATH_OVERRIDE_H_
