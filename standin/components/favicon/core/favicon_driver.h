// Fetches a tab's favicon and tells its observers when it changes. Here it
// fetches nothing: NotifyFaviconUpdated() stands for a fetched icon.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_H_
#define STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_H_

#include "base/observer_list.h"
#include "components/favicon/core/favicon_driver_observer.h"
#include "url/gurl.h"

namespace favicon {

class FaviconDriver {
 public:
  FaviconDriver(const FaviconDriver&) = delete;
  FaviconDriver& operator=(const FaviconDriver&) = delete;

  void AddObserver(FaviconDriverObserver* observer) {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(FaviconDriverObserver* observer) {
    observers_.RemoveObserver(observer);
  }
  bool HasObserver(const FaviconDriverObserver* observer) const {
    return observers_.HasObserver(observer);
  }

  void NotifyFaviconUpdated(
      FaviconDriverObserver::NotificationIconType type,
      const GURL& icon_url,
      bool icon_url_changed) {
    for (FaviconDriverObserver& observer : observers_) {
      observer.OnFaviconUpdated(this, type, icon_url, icon_url_changed);
    }
  }

 protected:
  FaviconDriver() = default;
  virtual ~FaviconDriver() = default;

 private:
  base::ObserverList<FaviconDriverObserver> observers_;
};

}  // namespace favicon

#endif  // STANDIN_COMPONENTS_FAVICON_CORE_FAVICON_DRIVER_H_
