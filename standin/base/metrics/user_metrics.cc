/*
 * Passes named user actions to a list of callbacks, in the order they were added. The list has no
 * lock, so adding, removing and recording must stay on one thread.
 */
#include "base/metrics/user_metrics.h"

#include <algorithm>
#include <vector>

#include "base/no_destructor.h"

namespace base {

namespace {

std::vector<ActionCallback>& Callbacks() {
  static NoDestructor<std::vector<ActionCallback>> callbacks;
  return *callbacks;
}

}  // namespace

void RecordAction(const UserMetricsAction& action) {
  RecordComputedAction(action.str_);
}

void RecordComputedAction(const std::string& action) {
  // A copy: a callback may remove itself.
  for (const ActionCallback& callback : std::vector(Callbacks())) {
    callback.Run(action);
  }
}

void AddActionCallback(const ActionCallback& callback) {
  Callbacks().push_back(callback);
}

void RemoveActionCallback(const ActionCallback& callback) {
  auto& callbacks = Callbacks();
  // Drops the first equal callback; one added twice stays registered once, and an unknown one
  // changes nothing.
  auto it = std::find(callbacks.begin(), callbacks.end(), callback);
  if (it != callbacks.end()) {
    callbacks.erase(it);
  }
}

}  // namespace base
