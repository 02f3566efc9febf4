// The permission prompt's row about macOS location services, beside a
// geolocation request: what the site will get, by whether the page wants
// high accuracy and whether macOS gives the browser a location, with a link
// to the system's help.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PERMISSIONS_PELVA_LOCATION_SERVICES_ROW_H_
#define BROWSER_UI_VIEWS_PERMISSIONS_PELVA_LOCATION_SERVICES_ROW_H_

#include "base/memory/weak_ptr.h"

class Browser;
class PermissionPromptBubbleBaseView;

namespace gfx {
struct VectorIcon;
}

extern const gfx::VectorIcon kPelvaLocationServicesIcon;
extern const gfx::VectorIcon kPelvaLocationServicesOnIcon;

// Asks macOS, then adds the row, unless the bubble or its browser is gone.
// REQUIRES: the bubble knows its browser.
void AddLocationServicesRowWhenKnown(PermissionPromptBubbleBaseView* bubble);

// Adds the row for the answer `enabled` and the page's wish `high`.
void AddLocationServicesRow(base::WeakPtr<PermissionPromptBubbleBaseView> bubble,
                            base::WeakPtr<Browser> browser,
                            bool high,
                            bool enabled);

#endif  // BROWSER_UI_VIEWS_PERMISSIONS_PELVA_LOCATION_SERVICES_ROW_H_
