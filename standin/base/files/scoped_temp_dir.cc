/*
 * Tracks one owned directory in path_, where an empty path means that nothing is owned. The
 * creating calls and Set() refuse to replace a held path, and Delete() or Take() makes the object
 * reusable. Destruction and move assignment delete what is still held and merely log a failure.
 */
#include "base/files/scoped_temp_dir.h"

#include <utility>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/logging.h"

namespace base {

namespace {
constexpr char kScopedDirPrefix[] = "scoped_dir";
}  // namespace

ScopedTempDir::ScopedTempDir() = default;

ScopedTempDir::ScopedTempDir(ScopedTempDir&& other) noexcept
    : path_(other.Take()) {}

ScopedTempDir& ScopedTempDir::operator=(ScopedTempDir&& other) {
  if (!path_.empty() && !Delete()) {
    LOG(WARNING) << "Could not delete temp dir in operator=().";
  }
  path_ = other.Take();
  return *this;
}

ScopedTempDir::~ScopedTempDir() {
  if (!path_.empty() && !Delete()) {
    LOG(WARNING) << "Could not delete temp dir in destructor.";
  }
}

bool ScopedTempDir::CreateUniqueTempDir() {
  if (!path_.empty()) {
    return false;
  }
  return CreateNewTempDirectory(kScopedDirPrefix, &path_);
}

bool ScopedTempDir::CreateUniqueTempDirUnderPath(const FilePath& base_path) {
  if (!path_.empty()) {
    return false;
  }
  // Also succeeds when the base already exists. The base is not owned: only the new child goes
  // into path_ and is deleted later.
  if (!CreateDirectory(base_path)) {
    return false;
  }
  return CreateTemporaryDirInDir(base_path, kScopedDirPrefix, &path_);
}

bool ScopedTempDir::Set(const FilePath& path) {
  if (!path_.empty()) {
    return false;
  }
  if (!DirectoryExists(path) && !CreateDirectory(path)) {
    return false;
  }
  // An existing directory is adopted with its contents, which Delete() will remove too.
  path_ = path;
  return true;
}

bool ScopedTempDir::Delete() {
  if (path_.empty()) {
    return false;
  }
  bool ret = DeletePathRecursively(path_);
  // After a failure the path is kept, so a later Delete() or the destructor can try again.
  if (ret) {
    path_.clear();
  }
  return ret;
}

FilePath ScopedTempDir::Take() {
  return std::exchange(path_, FilePath());
}

const FilePath& ScopedTempDir::GetPath() const {
  DCHECK(!path_.empty()) << "Did you call CreateUniqueTempDir* before?";
  return path_;
}

bool ScopedTempDir::IsValid() const {
  return !path_.empty() && DirectoryExists(path_);
}

}  // namespace base
