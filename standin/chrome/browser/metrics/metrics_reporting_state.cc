/*
 * Writes the reporting preference in local state and answers with the value read back afterwards.
 * Both functions reach local state through one lookup, which gives null when there is no browser
 * process.
 */
#include "chrome/browser/metrics/metrics_reporting_state.h"

#include "base/values.h"
#include "chrome/browser/browser_process.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

PrefService* LocalState() {
  return g_browser_process ? g_browser_process->local_state() : nullptr;
}

}  // namespace

void ChangeMetricsReportingStateWithReply(
    bool enabled,
    OnMetricsReportingCallbackType callback_fn) {
  PrefService* local_state = LocalState();
  bool now = false;
  if (local_state) {
    if (!IsMetricsReportingPolicyManaged()) {
      local_state->SetBoolean(prefs::kMetricsReportingEnabled, enabled);
    }
    // Read back rather than echoing `enabled`: if a policy holds the preference at false, asking
    // for true answers false.
    now = local_state->GetBoolean(prefs::kMetricsReportingEnabled);
  }
  // The callback parameter defaults to a null callback, which must not be run.
  if (callback_fn) {
    std::move(callback_fn).Run(now);
  }
}

bool IsMetricsReportingPolicyManaged() {
  PrefService* local_state = LocalState();
  return local_state &&
         local_state->IsManagedPreference(prefs::kMetricsReportingEnabled);
}
