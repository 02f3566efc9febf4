// Notifications as Foundation posts them: a name, the sending object and a
// user-info dictionary, delivered by the process's default centre to the
// observers of that name, synchronously, on the posting thread.
//
//   NSNotificationCenter::DefaultCenter()->AddObserver(
//       this, "AutoupdateStatusNotification", /*object=*/nullptr,
//       base::BindRepeating(&Watcher::OnStatus, base::Unretained(this)));
//   ...
//   NSNotificationCenter::DefaultCenter()->RemoveObserver(this);
//
// Threading: any thread; an observer's handler runs on the thread that
// posts. Handlers may add and remove observers; one removed during a post
// that has not yet reached it is not called.

#ifndef STANDIN_MAC_FOUNDATION_NS_NOTIFICATION_CENTER_H_
#define STANDIN_MAC_FOUNDATION_NS_NOTIFICATION_CENTER_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "base/values.h"

class NSNotification {
 public:
  // `object` identifies the sender and is never dereferenced.
  NSNotification(std::string name,
                 const void* object,
                 base::Value::Dict user_info)
      : name_(std::move(name)),
        object_(object),
        user_info_(std::move(user_info)) {}
  NSNotification(const NSNotification& other)
      : name_(other.name_),
        object_(other.object_),
        user_info_(other.user_info_.Clone()) {}
  NSNotification& operator=(const NSNotification& other) {
    name_ = other.name_;
    object_ = other.object_;
    user_info_ = other.user_info_.Clone();
    return *this;
  }

  const std::string& Name() const { return name_; }
  const void* Object() const { return object_; }
  const base::Value::Dict& UserInfo() const { return user_info_; }

 private:
  std::string name_;
  const void* object_;
  base::Value::Dict user_info_;
};

class NSNotificationCenter {
 public:
  using Handler = base::RepeatingCallback<void(const NSNotification&)>;

  static NSNotificationCenter* DefaultCenter();

  NSNotificationCenter();
  NSNotificationCenter(const NSNotificationCenter&) = delete;
  NSNotificationCenter& operator=(const NSNotificationCenter&) = delete;
  ~NSNotificationCenter();

  // `observer` only identifies the registration for RemoveObserver(). A null
  // `object` observes the name from any sender.
  void AddObserver(const void* observer,
                   std::string name,
                   const void* object,
                   Handler handler);
  // Removes every registration of `observer`.
  void RemoveObserver(const void* observer);
  // Runs the handlers of the matching observers, in the order they were
  // added, before returning.
  void PostNotification(const NSNotification& notification);

  size_t ObserverCountForTesting() const;

 private:
  struct Registration {
    uint64_t id;
    const void* observer;
    std::string name;
    const void* object;
    Handler handler;
  };

  mutable base::Lock lock_;
  uint64_t next_id_ GUARDED_BY(lock_) = 1;
  std::vector<Registration> registrations_ GUARDED_BY(lock_);
};

#endif  // STANDIN_MAC_FOUNDATION_NS_NOTIFICATION_CENTER_H_
