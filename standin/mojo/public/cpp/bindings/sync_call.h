// A call whose caller blocks until the receiver answers, for the methods an
// interface marks synchronous. The proxy sends the call with a reply
// callback and waits; the reply callback runs on the receiver's sequence and
// wakes the caller. A call the receiver never answers (the pipe closed, the
// message dropped, or the callback destroyed unrun) ends the wait with
// failure instead of blocking for ever.
//
//   bool Foo(int x, std::string* out) override {
//     return mojo::internal::SendSyncCall(sender_, &I::Foo, out, x);
//   }
//
// Threading: the caller's sequence blocks, so the receiver must be bound on
// another one.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SYNC_CALL_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SYNC_CALL_H_

#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/synchronization/lock.h"
#include "base/synchronization/waitable_event.h"
#include "base/thread_annotations.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"

namespace mojo::internal {

template <typename Result>
class SyncReply : public base::RefCountedThreadSafe<SyncReply<Result>> {
 public:
  void Set(Result result) {
    base::AutoLock guard(lock_);
    result_ = std::move(result);
  }
  void Finish() { done_.Signal(); }
  // Blocks until the reply is set or given up; true with `*out` set when an
  // answer came.
  bool Wait(Result* out) {
    done_.Wait();
    base::AutoLock guard(lock_);
    if (!result_) {
      return false;
    }
    *out = std::move(*result_);
    return true;
  }

 private:
  friend class base::RefCountedThreadSafe<SyncReply<Result>>;
  ~SyncReply() = default;

  base::Lock lock_;
  std::optional<Result> result_ GUARDED_BY(lock_);
  base::WaitableEvent done_;
};

// Bound into the reply callback: ends the wait when the callback has run
// or is destroyed without running.
template <typename Result>
class SyncReplyFinisher {
 public:
  explicit SyncReplyFinisher(scoped_refptr<SyncReply<Result>> reply)
      : reply_(std::move(reply)) {}
  SyncReplyFinisher(SyncReplyFinisher&&) = default;
  SyncReplyFinisher& operator=(SyncReplyFinisher&&) = default;
  ~SyncReplyFinisher() {
    if (reply_) {
      reply_->Finish();
    }
  }
  SyncReply<Result>* reply() const { return reply_.get(); }

 private:
  scoped_refptr<SyncReply<Result>> reply_;
};

// Sends `method` (whose last parameter is its reply callback, taking the
// result by const reference) and waits for the reply.
template <typename I, typename Result, typename... Params, typename... Args>
bool SendSyncCall(MessageReceiver* sender,
                  void (I::*method)(Params...),
                  Result* out,
                  Args&&... args) {
  auto reply = base::MakeRefCounted<SyncReply<Result>>();
  base::OnceCallback<void(const Result&)> callback = base::BindOnce(
      [](SyncReplyFinisher<Result> finisher, const Result& result) {
        finisher.reply()->Set(result);
      },
      SyncReplyFinisher<Result>(reply));
  SendCall(sender, method, std::forward<Args>(args)..., std::move(callback));
  return reply->Wait(out);
}

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SYNC_CALL_H_
