// Hears that a tab's favicon changed.

#ifndef STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_OBSERVER_H_
#define STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_OBSERVER_H_

#include "base/observer_list_types.h"

class GURL;

namespace favicon {

class FaviconDriver;

class FaviconDriverObserver : public base::CheckedObserver {
 public:
  enum NotificationIconType {
    NON_TOUCH_16_DIP,
    NON_TOUCH_LARGEST,
    TOUCH_LARGEST,
  };

  // The image itself is not stood in.
  virtual void OnFaviconUpdated(FaviconDriver* favicon_driver,
                                NotificationIconType notification_icon_type,
                                const GURL& icon_url,
                                bool icon_url_changed) = 0;
};

}  // namespace favicon

#endif  // STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_OBSERVER_H_
