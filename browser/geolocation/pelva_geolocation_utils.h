// Whether macOS gives the browser a location: location services on and the
// browser authorised. The permission prompt says so beside a geolocation
// request.
//
//   IsSystemLocationEnabled(base::BindOnce(&Bubble::AddLocationRow, weak));
//
// Threading: the UI thread; the callback runs before the call returns.

#ifndef BROWSER_GEOLOCATION_PELVA_GEOLOCATION_UTILS_H_
#define BROWSER_GEOLOCATION_PELVA_GEOLOCATION_UTILS_H_

#include "base/functional/callback.h"

void IsSystemLocationEnabled(base::OnceCallback<void(bool)> callback);

#endif  // BROWSER_GEOLOCATION_PELVA_GEOLOCATION_UTILS_H_
