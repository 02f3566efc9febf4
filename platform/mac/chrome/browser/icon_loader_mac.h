// File icons by group (a type identifier): the group of a file path and the
// icon of a group. From macOS 11.0 the file's own content type decides;
// below, only its extension, through the older interface.
//
//   IconLoader::IconGroup group = IconLoader::GroupForFilepath(path);
//   NSImage icon = IconLoader::ReadIcon(group, IconLoader::SMALL);
//
// Threading: a sequence that may block (the file is read from 11.0).

#ifndef PLATFORM_MAC_CHROME_BROWSER_ICON_LOADER_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_ICON_LOADER_MAC_H_

#include <string>

#include "base/files/file_path.h"
#include "mac/app_kit/ns_image.h"

class IconLoader {
 public:
  using IconGroup = std::string;
  enum IconSize { SMALL, NORMAL };

  static IconGroup GroupForFilepath(const base::FilePath& file_path);
  // 16 points for SMALL, 32 for NORMAL.
  static NSImage ReadIcon(const IconGroup& group, IconSize size);
};

#endif  // PLATFORM_MAC_CHROME_BROWSER_ICON_LOADER_MAC_H_
