/*
 * Answers base's path keys from the running process, the environment and the user database.
 * PathProvider dispatches on the key; the executable and module lookups can fail, while the
 * home-based keys fall back step by step and report success.
 */
#include "base/base_paths.h"

#include <dlfcn.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "base/files/file_util.h"

namespace base {

namespace {

bool GetExecutablePath(FilePath* result) {
  char buf[PATH_MAX];
  // readlink writes no terminating null, so the path is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) {
    return false;
  }
  *result = FilePath(std::string_view(buf, static_cast<size_t>(n)));
  return true;
}

bool GetModulePath(FilePath* result) {
  Dl_info info;
  // The address of a function in this module lets dladdr name the file that holds it.
  if (dladdr(reinterpret_cast<const void*>(&GetModulePath), &info) == 0 ||
      !info.dli_fname || !*info.dli_fname) {
    return false;
  }
  FilePath path(info.dli_fname);
  // A static link into the executable reports the name it was started by.
  FilePath absolute = MakeAbsoluteFilePath(path);
  *result = absolute.empty() ? path : absolute;
  return true;
}

FilePath HomeDir() {
  const char* home = getenv("HOME");
  // An empty HOME counts as unset. The password database comes next, then the temporary directory.
  if (home && *home) {
    return FilePath(home);
  }
  if (struct passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    return FilePath(pw->pw_dir);
  }
  FilePath tmp;
  GetTempDir(&tmp);
  return tmp;
}

// With `env` set to "/x" the result is "/x"; unset, empty or "x" gives `fallback_under_home` below
// the home directory.
FilePath XdgDir(const char* env, const char* fallback_under_home) {
  const char* value = getenv(env);
  // The base-directory convention ignores relative values.
  if (value && value[0] == '/') {
    return FilePath(value);
  }
  return HomeDir().Append(fallback_under_home);
}

}  // namespace

bool PathProvider(int key, FilePath* result) {
  switch (key) {
    case DIR_CURRENT:
      return GetCurrentDirectory(result);
    case FILE_EXE:
      return GetExecutablePath(result);
    case DIR_EXE:
      // On failure `result` keeps its old value, since the helper writes it only on success.
      if (!GetExecutablePath(result)) {
        return false;
      }
      *result = result->DirName();
      return true;
    case FILE_MODULE:
      return GetModulePath(result);
    case DIR_MODULE:
      if (!GetModulePath(result)) {
        return false;
      }
      *result = result->DirName();
      return true;
    case DIR_TEMP:
      return GetTempDir(result);
    case DIR_HOME:
      *result = HomeDir();
      return true;
    case DIR_APP_DATA:
      *result = XdgDir("XDG_CONFIG_HOME", ".config");
      return true;
    case DIR_CACHE:
      *result = XdgDir("XDG_CACHE_HOME", ".cache");
      return true;
    case DIR_USER_LIBRARY:
      *result = HomeDir().Append("Library");
      return true;
    // PATH_START, PATH_END and keys of other layers end here.
    default:
      return false;
  }
}

}  // namespace base
