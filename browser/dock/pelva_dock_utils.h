// The application's place in the Dock, for the views that offer to pin it.
// Each function runs its callback exactly once: true only when the Dock
// reports the application as one of its persistent applications; false when
// it is not, or the Dock's list cannot be read.
//
//   AddApplicationToDock(base::BindOnce(&OnPinned));
//
// Threading: the UI thread.

#ifndef BROWSER_DOCK_PELVA_DOCK_UTILS_H_
#define BROWSER_DOCK_PELVA_DOCK_UTILS_H_

#include "base/functional/callback.h"

namespace pelva {

// Adds the main bundle to the Dock first. REQUIRES: a callback (checked).
void AddApplicationToDock(base::OnceCallback<void(bool)> callback);
// Changes nothing. REQUIRES: a callback (checked).
void CheckApplicationInDock(base::OnceCallback<void(bool)> callback);

}  // namespace pelva

#endif  // BROWSER_DOCK_PELVA_DOCK_UTILS_H_
