/*
 * Models a promise as a state and a result that its resolver fills in once, moving the state from
 * pending to fulfilled. The resolver holds a reference to its promise, and GetPromise hands out
 * the same object wrapped as a Value.
 */
#include "v8/include/v8-promise.h"

#include <utility>

#include "base/check.h"

namespace v8 {

// static
scoped_refptr<Promise::Resolver> Promise::Resolver::New(
    Local<Context> context) {
  if (context.IsEmpty()) {
    return nullptr;
  }
  return base::WrapRefCounted(
      new Resolver(base::WrapRefCounted(new Promise())));
}

Promise::Resolver::Resolver(scoped_refptr<Promise> promise)
    : promise_(std::move(promise)) {}
Promise::Resolver::~Resolver() = default;

Value Promise::Resolver::GetPromise() const {
  return Value::FromObject(promise_);
}

bool Promise::Resolver::Resolve(Local<Context> context, Value value) {
  // The first result stays: a second call returns false and leaves it untouched.
  if (promise_->state_ != kPending) {
    return false;
  }
  promise_->state_ = kFulfilled;
  promise_->result_ = std::move(value);
  return true;
}

// static
Promise* Promise::Cast(const Value& value) {
  CHECK(value.IsObject() && value.AsObject()->IsPromise());
  return static_cast<Promise*>(value.AsObject());
}

Promise::Promise() = default;
Promise::~Promise() = default;

bool Promise::IsPromise() const {
  return true;
}

}  // namespace v8
