// A framework for the launcher's tests: ChromeMain prints its arguments, one
// a line, and returns the number given by the first argument "--exit=N".
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

__attribute__((visibility("default"))) int ChromeMain(int argc,
                                                      const char** argv) {
  int code = 0;
  for (int i = 0; i < argc; ++i) {
    printf("%s\n", argv[i]);
    if (strncmp(argv[i], "--exit=", 7) == 0) {
      code = atoi(argv[i] + 7);
    }
  }
  fflush(stdout);
  return code;
}
