// The running program's version, a constant of the build (the CMake
// variable TESSAL_VERSION, which also names the framework's version
// directory and the bundle's version in its Info.plist).
//
//   if (installed == version_info::GetVersionNumber()) ...
//
// Threading: any thread.

#ifndef STANDIN_COMPONENTS_VERSION_INFO_VERSION_INFO_H_
#define STANDIN_COMPONENTS_VERSION_INFO_VERSION_INFO_H_

#include <string>

namespace version_info {

// "156.1.98.63".
const std::string& GetVersionNumber();

// The version of the platform the program is built on: "156.0.8078.82".
const std::string& GetPlatformVersionNumber();

}  // namespace version_info

#endif  // STANDIN_COMPONENTS_VERSION_INFO_VERSION_INFO_H_
