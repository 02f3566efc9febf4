/*
 * Sends a query to the replacement function when one is set, otherwise to the system's statfs,
 * through one atomic pointer.
 */
#include "mac/sys/statfs.h"

#include <atomic>

namespace mac {
namespace {

std::atomic<StatfsFunction> g_replacement{nullptr};

}  // namespace

int Statfs(const char* path, struct statfs* buf) {
  if (StatfsFunction replacement = g_replacement.load()) {
    return replacement(path, buf);
  }
  return ::statfs(path, buf);
}

void SetStatfsForTesting(StatfsFunction function) {
  g_replacement.store(function);
}

}  // namespace mac
