// The file-type pop-up of open and save panels: each group of extensions
// with its shown name (the given description, else the system's description
// of its first extension, else a label built from that extension) and only
// the extensions the system knows a type for. From macOS 11.0 the UTType
// class answers; below, the older interface.
//
//   auto groups = remote_cocoa::BuildFileTypeGroups(
//       {{{"jpg", "jpeg"}, ""}, {{"txt"}, "Text"}}, "txt", &selected);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_SELECT_FILE_DIALOG_BRIDGE_H_
#define PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_SELECT_FILE_DIALOG_BRIDGE_H_

#include <string>
#include <vector>

namespace remote_cocoa {

struct FileTypeGroup {
  std::vector<std::string> extensions;
  std::string description;  // empty: named by the system
  bool operator==(const FileTypeGroup&) const = default;
};

// The platform's localized label of an extension the system cannot name.
std::string FileTypeLabelForExtension(const std::string& extension);

// `selected` is the index of the group holding `default_extension`, or 0.
std::vector<FileTypeGroup> BuildFileTypeGroups(
    const std::vector<FileTypeGroup>& groups,
    const std::string& default_extension,
    size_t* selected);

}  // namespace remote_cocoa

#endif  // PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_SELECT_FILE_DIALOG_BRIDGE_H_
