/*
 * Overrides a PathService key in the constructor and undoes that in the destructor, going back to
 * the earlier override if there was one. SaveOriginal() has to run before the new override is set,
 * because afterwards the lookup would return the new path.
 */
#include "base/test/scoped_path_override.h"

#include "base/check.h"
#include "base/path_service.h"

namespace base {

ScopedPathOverride::ScopedPathOverride(int key) : key_(key) {
  SaveOriginal();
  CHECK(temp_dir_.CreateUniqueTempDir()) << "Failed to create a temp dir";
  CHECK(PathService::Override(key, temp_dir_.GetPath()))
      << "Failed to override path " << key;
}

ScopedPathOverride::ScopedPathOverride(int key, const FilePath& dir)
    : ScopedPathOverride(key, dir, /*is_absolute=*/false, /*create=*/true) {}

ScopedPathOverride::ScopedPathOverride(int key,
                                       const FilePath& path,
                                       bool is_absolute,
                                       bool create)
    : key_(key) {
  SaveOriginal();
  CHECK(PathService::OverrideAndCreateIfNeeded(key, path, is_absolute, create))
      << "Failed to override path " << key << " with " << path;
}

ScopedPathOverride::~ScopedPathOverride() {
  // The key is released here, before temp_dir_ is destroyed with the other members, so it does not
  // go on naming a deleted directory.
  PathService::RemoveOverrideForTests(key_);
  if (original_override_) {
    PathService::OverrideAndCreateIfNeeded(key_, *original_override_,
                                           /*is_absolute=*/true,
                                           /*create=*/false);
  }
}

void ScopedPathOverride::SaveOriginal() {
  // With no earlier override original_override_ stays empty, and the destructor then only removes.
  if (PathService::IsOverriddenForTesting(key_)) {
    FilePath path;
    PathService::Get(key_, &path);
    original_override_ = path;
  }
}

}  // namespace base
