// Tessal, the application executable. It finds the framework inside its own
// bundle, loads it, and hands the whole process to the framework's entry point
// ChromeMain. Any failure ends the process with an abort after a message on
// standard error; on success the process exits with ChromeMain's result.
//
// Written in C and linked only against the C library, the loader and the
// platform allocator.

#include <dlfcn.h>
#include <errno.h>
#include <libgen.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "partition_alloc/early_zone_registration.h"

#ifndef TESSAL_VERSION
#error "TESSAL_VERSION must be defined by the build"
#endif

// Fixed relative to the executable's directory; launcher and framework ship
// together, so the version directory is a build-time constant, not a search.
static const char kFrameworkRelativePath[] =
    "../Frameworks/Tessal Framework.framework/Versions/" TESSAL_VERSION
    "/Tessal Framework";

typedef int (*ChromeMainPtr)(int, const char**);

// The process either exits or aborts, so nothing is freed; the buffers are
// held here so that they stay reachable until then.
char* g_exec_path;
char* g_exec_path_copy;
char* g_framework_path;

__attribute__((noreturn, format(printf, 1, 2))) static void FatalError(
    const char* format, ...) {
  char message[4096] = {0};
  va_list args;
  va_start(args, format);
  int written = vsnprintf(message, sizeof(message), format, args);
  va_end(args);
  if (written < 0) {
    abort();
  }
  fputs(message, stderr);
  fflush(stderr);
  abort();
}

// The loader's executable-path query: with too small a buffer it stores the
// needed size (including the NUL) and returns -1; otherwise it fills the
// buffer and returns 0.
static int GetExecutablePath(char* buffer, uint32_t* size) {
  size_t capacity = 256;
  char* path = NULL;
  ssize_t length;
  for (;;) {
    char* grown = realloc(path, capacity);
    if (!grown) {
      free(path);
      return -2;
    }
    path = grown;
    length = readlink("/proc/self/exe", path, capacity);
    if (length < 0) {
      free(path);
      return -2;
    }
    if ((size_t)length < capacity) {
      break;
    }
    capacity *= 2;
  }
  uint32_t needed = (uint32_t)length + 1;
  if (!buffer || *size < needed) {
    *size = needed;
    free(path);
    return -1;
  }
  memcpy(buffer, path, (size_t)length);
  buffer[length] = '\0';
  free(path);
  return 0;
}

int main(int argc, const char** argv) {
  EarlyMallocZoneRegistration();

  uint32_t exec_path_size = 0;
  if (GetExecutablePath(NULL, &exec_path_size) != -1) {
    FatalError("_NSGetExecutablePath: get length failed.");
  }
  char* exec_path = g_exec_path = malloc(exec_path_size);
  if (!exec_path) {
    abort();
  }
  if (GetExecutablePath(exec_path, &exec_path_size) != 0) {
    FatalError("_NSGetExecutablePath: get path failed.");
  }

  // dirname may write into its argument; keep the original for the message.
  char* exec_path_copy = g_exec_path_copy = strdup(exec_path);
  if (!exec_path_copy) {
    abort();
  }
  const char* parent_dir = dirname(exec_path_copy);
  if (!parent_dir) {
    FatalError("dirname %s: %s.", exec_path, strerror(errno));
  }

  const size_t parent_dir_len = strlen(parent_dir);
  const size_t framework_path_size = parent_dir_len + 80;
  char* framework_path = g_framework_path = malloc(framework_path_size);
  if (!framework_path) {
    abort();
  }
  snprintf(framework_path, framework_path_size, "%s/%s", parent_dir,
           kFrameworkRelativePath);

  void* library = dlopen(framework_path, RTLD_LAZY | RTLD_LOCAL);
  if (!library) {
    FatalError("dlopen %s: %s.", framework_path, dlerror());
  }

  ChromeMainPtr chrome_main = (ChromeMainPtr)dlsym(library, "ChromeMain");
  if (!chrome_main) {
    FatalError("dlsym %s: %s.", "ChromeMain", dlerror());
  }
  exit(chrome_main(argc, argv));
}
