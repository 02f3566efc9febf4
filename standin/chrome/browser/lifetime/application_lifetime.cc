/*
 * Keeps a process-wide tally that each restart request raises by one and that lasts until a test
 * resets it.
 */
#include "chrome/browser/lifetime/application_lifetime.h"

namespace chrome {
namespace {

// UI thread only.
int g_restart_count = 0;

}  // namespace

void AttemptRestart() {
  ++g_restart_count;
}

int GetAttemptRestartCountForTesting() {
  return g_restart_count;
}

void ResetAttemptRestartCountForTesting() {
  g_restart_count = 0;
}

}  // namespace chrome
