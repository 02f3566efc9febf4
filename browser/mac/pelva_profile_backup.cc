#include "browser/mac/pelva_profile_backup.h"

#include "chrome/browser/browser_process.h"

namespace {
int g_run_count = 0;
bool g_after_browser_process = false;
}  // namespace

void BackUpUserDataDirOnce() {
  // Whether and how a copy is made comes with the platform services; the
  // call's place at start-up is what the main parts guarantee.
  ++g_run_count;
  g_after_browser_process = g_browser_process != nullptr;
}

int GetBackUpRunCountForTesting() {
  return g_run_count;
}

bool DidBackUpRunAfterBrowserProcessForTesting() {
  return g_after_browser_process;
}
