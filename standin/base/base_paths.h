// The path keys that base itself answers for base::PathService. Other layers
// register their own key ranges (starting at their own PATH_START values,
// beyond PATH_END) with PathService::RegisterProvider.

#ifndef BASE_BASE_PATHS_H_
#define BASE_BASE_PATHS_H_

#include "base/files/file_path.h"

namespace base {

enum BasePathKey {
  PATH_START = 0,

  DIR_CURRENT,   // Current working directory.
  DIR_EXE,       // Directory of the running executable.
  DIR_MODULE,    // Directory of the module (shared library) holding base.
  DIR_TEMP,      // Temporary directory ($TMPDIR or /tmp).
  DIR_HOME,      // The user's home directory.
  DIR_APP_DATA,  // The user's application-support directory:
                 // $XDG_CONFIG_HOME, else ~/.config.
  DIR_CACHE,     // $XDG_CACHE_HOME, else ~/.cache.
  FILE_EXE,      // Path of the running executable.
  FILE_MODULE,   // Path of the module holding base.
  DIR_USER_LIBRARY,  // The user's Library folder (the first of the user
                     // domain's): ~/Library.

  PATH_END
};

// The provider behind the keys above.
bool PathProvider(int key, FilePath* result);

}  // namespace base

#endif  // BASE_BASE_PATHS_H_
