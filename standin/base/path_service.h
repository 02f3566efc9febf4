// Well-known paths by key (base/base_paths.h and the keys other layers
// register), with overrides for tests and for switches like
// --user-data-dir.
//
//   base::FilePath app_data;
//   if (base::PathService::Get(base::DIR_APP_DATA, &app_data)) ...
//
// An override wins over every provider; provider answers are cached (except
// DIR_CURRENT, which can change under us).
// Threading: any thread; internally locked. Providers are called under the
// lock, so a provider must not call PathService itself for its own range.

#ifndef BASE_PATH_SERVICE_H_
#define BASE_PATH_SERVICE_H_

#include "base/files/file_path.h"

namespace base {

class PathService {
 public:
  using ProviderFunc = bool (*)(int key, FilePath* result);

  // False when no provider knows the key or the provider failed.
  static bool Get(int key, FilePath* path);
  // The path, CHECKing that it is known.
  static FilePath CheckedGet(int key);

  // Override(key, path) is OverrideAndCreateIfNeeded(key, path, false, true).
  static bool Override(int key, const FilePath& path);
  // Sets `path` for `key`. With `create`, makes the directory when missing;
  // unless `is_absolute`, the path is made absolute (which needs it to
  // exist). False, changing nothing, when either step fails. DIR_CURRENT
  // cannot be overridden (use SetCurrentDirectory).
  static bool OverrideAndCreateIfNeeded(int key,
                                        const FilePath& path,
                                        bool is_absolute,
                                        bool create);
  // Removes an override; true when there was one.
  static bool RemoveOverrideForTests(int key);
  static bool IsOverriddenForTesting(int key);

  // Registers a provider for keys in [key_start, key_end). The range must
  // not overlap a registered one (checked).
  static void RegisterProvider(ProviderFunc provider,
                               int key_start,
                               int key_end);

  // Forgets cached provider answers.
  static void DisableCache();
};

}  // namespace base

#endif  // BASE_PATH_SERVICE_H_
