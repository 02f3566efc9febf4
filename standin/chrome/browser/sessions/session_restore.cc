/*
 * Keeps the set of session restores under way and the list of callbacks, both process-wide and
 * created on first use. A start adds the profile, and a finish removes it and then notifies every
 * subscriber.
 */
#include "chrome/browser/sessions/session_restore.h"

#include <set>

#include "base/check.h"
#include "base/no_destructor.h"

namespace {

// A multiset counts overlapping restores: after two starts and one finish, the profile is still
// restoring.
std::multiset<const Profile*>& Restoring() {
  static base::NoDestructor<std::multiset<const Profile*>> restoring;
  return *restoring;
}

SessionRestore::CallbackList& Callbacks() {
  static base::NoDestructor<SessionRestore::CallbackList> callbacks;
  return *callbacks;
}

}  // namespace

// static
bool SessionRestore::IsRestoring(const Profile* profile) {
  return Restoring().contains(profile);
}

// static
base::CallbackListSubscription
SessionRestore::RegisterOnSessionRestoredCallback(
    const base::RepeatingCallback<void(Profile*, int)>& callback) {
  return Callbacks().Add(callback);
}

// static
void SessionRestore::OnRestoreStarted(Profile* profile) {
  Restoring().insert(profile);
}

// static
void SessionRestore::OnRestoreFinished(Profile* profile,
                                       int num_tabs_restored) {
  auto it = Restoring().find(profile);
  // A finish without a matching start is fatal.
  CHECK(it != Restoring().end());
  // Erasing by iterator removes one entry; erasing by value would remove all of the profile's.
  Restoring().erase(it);
  // Runs after the erase, so a callback that asks IsRestoring() no longer counts this restore.
  Callbacks().Notify(profile, num_tabs_restored);
}
