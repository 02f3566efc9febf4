// Where the framework bundle lies, and its resources. The framework bundle is
// the directory of the loaded framework library (".../Versions/<version>");
// its resources are in its "Resources" subdirectory.
#ifndef STANDIN_BASE_APPLE_BUNDLE_LOCATIONS_H_
#define STANDIN_BASE_APPLE_BUNDLE_LOCATIONS_H_

#include <string_view>

#include "base/files/file_path.h"

namespace base::apple {

FilePath FrameworkBundlePath();
// Replaces the bundle path (tests, or an embedder that knows better); an empty
// path restores the default.
void SetOverrideFrameworkBundlePath(const FilePath& path);
FilePath PathForFrameworkBundleResource(std::string_view resource_name);

// The application bundle (".../Tessal.app"): three levels above the running
// executable ("Contents/MacOS/<name>").
FilePath MainBundlePath();
// Replaces the application bundle's path (tests); an empty path restores the
// default.
void SetOverrideMainBundlePath(const FilePath& path);

}  // namespace base::apple

#endif  // STANDIN_BASE_APPLE_BUNDLE_LOCATIONS_H_
