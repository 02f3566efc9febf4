/*
 * Decides whether old session cookies come back, from the feature, the last exit and a restart
 * flag that is read once and then shared by the process's profiles.
 */
#include "browser/profiles/pelva_session_cookies.h"

#include <optional>

#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace pelva {

BASE_FEATURE(kPelvaCleanupSessionCookiesOnSessionRestore,
             "PelvaCleanupSessionCookiesOnSessionRestore",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

std::optional<bool>& WasRestarted() {
  static std::optional<bool> was_restarted;
  return was_restarted;
}

}  // namespace

bool ShouldRestoreOldSessionCookies(Profile* profile, bool platform_answer) {
  if (!base::FeatureList::IsEnabled(
          kPelvaCleanupSessionCookiesOnSessionRestore)) {
    return platform_answer;
  }
  // Answered before the flag is read, so a crash overrides the platform's answer and leaves the
  // stored flag untouched.
  if (profile->GetLastSessionExitType() == ExitType::kCrashed) {
    return true;
  }
  std::optional<bool>& was_restarted = WasRestarted();
  if (!was_restarted) {
    PrefService* local_state = g_browser_process->local_state();
    was_restarted = local_state->GetBoolean(prefs::kWasRestarted);
    // Cleared so that the next start does not take this restart for its own; later calls use the
    // cached copy.
    local_state->SetBoolean(prefs::kWasRestarted, false);
  }
  return platform_answer && *was_restarted;
}

void ResetWasRestartedForTesting() {
  WasRestarted().reset();
}

}  // namespace pelva
