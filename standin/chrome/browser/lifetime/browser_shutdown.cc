/*
 * Holds one process-wide shutdown type in which the first recorded reason wins: after
 * kWindowClose, a later kEndSession is ignored until the reset.
 */
#include "chrome/browser/lifetime/browser_shutdown.h"

namespace browser_shutdown {
namespace {

ShutdownType g_shutdown_type = ShutdownType::kNotValid;

}  // namespace

void OnShutdownStarting(ShutdownType type) {
  if (g_shutdown_type == ShutdownType::kNotValid) {
    g_shutdown_type = type;
  }
}

ShutdownType GetShutdownType() {
  return g_shutdown_type;
}

void ResetShutdownTypeForTesting() {
  g_shutdown_type = ShutdownType::kNotValid;
}

}  // namespace browser_shutdown
