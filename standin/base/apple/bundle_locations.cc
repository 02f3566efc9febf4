/*
 * Finds the framework and application bundles from the running code's location, unless an override
 * is set. Each lookup tests its override first, and an empty override means none.
 */
#include "base/apple/bundle_locations.h"

#include <dlfcn.h>

#include "base/base_paths.h"
#include "base/no_destructor.h"
#include "base/path_service.h"

namespace base::apple {
namespace {

FilePath& OverridePath() {
  static NoDestructor<FilePath> path;
  return *path;
}

FilePath& OverrideMainBundlePath() {
  static NoDestructor<FilePath> path;
  return *path;
}

}  // namespace

FilePath FrameworkBundlePath() {
  if (!OverridePath().empty()) {
    return OverridePath();
  }
  // The image that holds this code is the framework library itself.
  Dl_info info;
  // Looking up this function's own address yields the file of the image it was linked into.
  if (dladdr(reinterpret_cast<void*>(&FrameworkBundlePath), &info) == 0 ||
      !info.dli_fname) {
    return FilePath();
  }
  return FilePath(info.dli_fname).DirName();
}

void SetOverrideFrameworkBundlePath(const FilePath& path) {
  OverridePath() = path;
}

FilePath PathForFrameworkBundleResource(std::string_view resource_name) {
  return FrameworkBundlePath().Append("Resources").Append(resource_name);
}

FilePath MainBundlePath() {
  if (!OverrideMainBundlePath().empty()) {
    return OverrideMainBundlePath();
  }
  FilePath exe;
  if (!PathService::Get(FILE_EXE, &exe)) {
    return FilePath();
  }
  // For "/A/Tessal.app/Contents/MacOS/Tessal" the three steps give "MacOS", "Contents", then
  // "/A/Tessal.app".
  return exe.DirName().DirName().DirName();
}

void SetOverrideMainBundlePath(const FilePath& path) {
  OverrideMainBundlePath() = path;
}

}  // namespace base::apple
