// Path keys of the browser layer, answered through base::PathService once
// RegisterPathProvider() has run.
#ifndef STANDIN_CHROME_COMMON_CHROME_PATHS_H_
#define STANDIN_CHROME_COMMON_CHROME_PATHS_H_

namespace chrome {

enum {
  PATH_START = 1000,
  // The user-data directory: the "user-data-dir" switch, else the product's
  // directory under the user's application-support directory.
  DIR_USER_DATA = PATH_START,
  // Native-messaging host manifests: per user, and system-wide.
  DIR_USER_NATIVE_MESSAGING,
  DIR_NATIVE_MESSAGING,
  PATH_END
};

void RegisterPathProvider();

}  // namespace chrome

#endif  // STANDIN_CHROME_COMMON_CHROME_PATHS_H_
