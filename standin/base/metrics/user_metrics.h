// Records what the user did, by name, for whoever listens (the metrics
// service, or base::UserActionTester in tests).
//
//   base::RecordAction(base::UserMetricsAction("CloseWindow"));
//
// Threading: the UI thread.

#ifndef BASE_METRICS_USER_METRICS_H_
#define BASE_METRICS_USER_METRICS_H_

#include <string>

#include "base/functional/callback.h"
#include "base/metrics/user_metrics_action.h"

namespace base {

void RecordAction(const UserMetricsAction& action);
void RecordComputedAction(const std::string& action);

using ActionCallback = RepeatingCallback<void(const std::string& action)>;
void AddActionCallback(const ActionCallback& callback);
void RemoveActionCallback(const ActionCallback& callback);

}  // namespace base

#endif  // BASE_METRICS_USER_METRICS_H_
