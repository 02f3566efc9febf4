/*
 * Keeps a locked list of registrations and delivers each notification on the posting thread before
 * the post returns. A post first collects the ids of the matching registrations, then finds each
 * id again and runs a copy of its handler with the lock released. Ids are not reused, so a removed
 * registration is simply not found.
 */
#include "mac/foundation/ns_notification_center.h"

#include <algorithm>
#include <utility>

#include "base/no_destructor.h"

// static
NSNotificationCenter* NSNotificationCenter::DefaultCenter() {
  static base::NoDestructor<NSNotificationCenter> center;
  return center.get();
}

NSNotificationCenter::NSNotificationCenter() = default;
NSNotificationCenter::~NSNotificationCenter() = default;

void NSNotificationCenter::AddObserver(const void* observer,
                                       std::string name,
                                       const void* object,
                                       Handler handler) {
  base::AutoLock guard(lock_);
  // Nothing is merged: an observer added twice for one name is called twice, and one
  // RemoveObserver() drops both.
  registrations_.push_back(
      {next_id_++, observer, std::move(name), object, std::move(handler)});
}

void NSNotificationCenter::RemoveObserver(const void* observer) {
  base::AutoLock guard(lock_);
  std::erase_if(registrations_, [observer](const Registration& registration) {
    return registration.observer == observer;
  });
}

void NSNotificationCenter::PostNotification(
    const NSNotification& notification) {
  // Handlers run without the lock, so that they may add and remove
  // observers; each is looked up again before it runs.
  std::vector<uint64_t> ids;
  {
    base::AutoLock guard(lock_);
    // An observer added by a handler is not in this snapshot and first hears the next post.
    for (const Registration& registration : registrations_) {
      if (registration.name == notification.Name() &&
          (!registration.object ||
           registration.object == notification.Object())) {
        ids.push_back(registration.id);
      }
    }
  }
  for (uint64_t id : ids) {
    Handler handler;
    {
      base::AutoLock guard(lock_);
      auto it = std::find_if(registrations_.begin(), registrations_.end(),
                             [id](const Registration& registration) {
                               return registration.id == id;
                             });
      if (it == registrations_.end()) {
        continue;
      }
      // Copied, so the handler stays alive while it runs even if it removes its own registration.
      handler = it->handler;
    }
    handler.Run(notification);
  }
}

size_t NSNotificationCenter::ObserverCountForTesting() const {
  base::AutoLock guard(lock_);
  return registrations_.size();
}
