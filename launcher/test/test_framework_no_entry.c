// A framework for the launcher's tests that lacks the entry point.
__attribute__((visibility("default"))) int NotTheEntryPoint(void) {
  return 0;
}
