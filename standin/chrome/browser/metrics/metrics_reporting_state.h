// Whether usage metrics are reported: a local-state preference that a
// policy may manage.
//
//   ChangeMetricsReportingStateWithReply(true, base::BindOnce(&OnDone));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_METRICS_METRICS_REPORTING_STATE_H_
#define STANDIN_CHROME_BROWSER_METRICS_METRICS_REPORTING_STATE_H_

#include "base/functional/callback.h"

// Receives the state now in force.
using OnMetricsReportingCallbackType = base::OnceCallback<void(bool)>;

// Stores `enabled` in local state unless a policy manages the preference,
// then answers the stored state. Without local state nothing is stored and
// false is answered.
void ChangeMetricsReportingStateWithReply(
    bool enabled,
    OnMetricsReportingCallbackType callback_fn = {});

// Whether a policy sets the reporting preference.
bool IsMetricsReportingPolicyManaged();

#endif  // STANDIN_CHROME_BROWSER_METRICS_METRICS_REPORTING_STATE_H_
