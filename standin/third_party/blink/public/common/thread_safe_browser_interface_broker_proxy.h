// The renderer process's broker of browser interfaces that any of its
// threads may use, worker threads included. Binds an interface by its name;
// tests set what answers each name (the browser's binder) and read the
// binds back.
//
//   broker->GetInterface(remote.BindNewPipeAndPassReceiver());
//
// A binder runs on the asking thread, with the receiving end; without one
// the end is dropped, closing the pipe.
//
// Threading: any thread; the binders and the record are guarded by a lock.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_THREAD_SAFE_BROWSER_INTERFACE_BROKER_PROXY_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_THREAD_SAFE_BROWSER_INTERFACE_BROKER_PROXY_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace blink {

class ThreadSafeBrowserInterfaceBrokerProxy
    : public base::RefCountedThreadSafe<ThreadSafeBrowserInterfaceBrokerProxy> {
 public:
  using Binder = base::RepeatingCallback<void(mojo::internal::PipeEndpoint)>;

  ThreadSafeBrowserInterfaceBrokerProxy() = default;
  ThreadSafeBrowserInterfaceBrokerProxy(
      const ThreadSafeBrowserInterfaceBrokerProxy&) = delete;
  ThreadSafeBrowserInterfaceBrokerProxy& operator=(
      const ThreadSafeBrowserInterfaceBrokerProxy&) = delete;

  template <typename Interface>
  void GetInterface(mojo::PendingReceiver<Interface> receiver) {
    Binder binder;
    {
      base::AutoLock lock(lock_);
      binds_.push_back(Interface::Name_);
      auto it = binders_.find(Interface::Name_);
      if (it != binders_.end()) {
        binder = it->second;
      }
    }
    // Outside the lock: a binder may ask again.
    if (binder) {
      binder.Run(receiver.PassEndpoint());
    }
  }

  // Null `binder`: the name is answered no more.
  void SetBinderForTesting(const std::string& name, Binder binder) {
    base::AutoLock lock(lock_);
    if (binder) {
      binders_[name] = std::move(binder);
    } else {
      binders_.erase(name);
    }
  }
  // The names of every bind, in order.
  std::vector<std::string> binds() const {
    base::AutoLock lock(lock_);
    return binds_;
  }

 private:
  friend class base::RefCountedThreadSafe<
      ThreadSafeBrowserInterfaceBrokerProxy>;
  ~ThreadSafeBrowserInterfaceBrokerProxy() = default;

  mutable base::Lock lock_;
  std::map<std::string, Binder> binders_ GUARDED_BY(lock_);
  std::vector<std::string> binds_ GUARDED_BY(lock_);
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_THREAD_SAFE_BROWSER_INTERFACE_BROKER_PROXY_H_
