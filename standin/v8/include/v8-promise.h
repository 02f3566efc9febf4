// Promises: a promise is an object whose state a resolver settles once.
// Whoever keeps the resolver keeps the promise; a resolver never used
// leaves its promise pending.
//
//   scoped_refptr<v8::Promise::Resolver> resolver =
//       v8::Promise::Resolver::New(context);
//   v8::Value promise = resolver->GetPromise();
//   ... later: resolver->Resolve(context, v8::Value::Boolean(true));
//
// Threading: the thread of the context.

#ifndef V8_INCLUDE_V8_PROMISE_H_
#define V8_INCLUDE_V8_PROMISE_H_

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "v8/include/v8.h"

namespace v8 {

class Promise : public Object {
 public:
  enum PromiseState { kPending, kFulfilled, kRejected };

  class Resolver : public base::RefCounted<Resolver> {
   public:
    // Null for an empty context, as the engine fails to make one outside
    // any context.
    static scoped_refptr<Resolver> New(Local<Context> context);
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    Value GetPromise() const;
    // Fulfils the promise with `value`; false when it was settled already.
    bool Resolve(Local<Context> context, Value value);

   private:
    friend class base::RefCounted<Resolver>;
    explicit Resolver(scoped_refptr<Promise> promise);
    ~Resolver();

    const scoped_refptr<Promise> promise_;
  };

  // REQUIRES: `value` is an object whose IsPromise() holds.
  static Promise* Cast(const Value& value);

  PromiseState State() const { return state_; }
  // Undefined while pending.
  const Value& Result() const { return result_; }

  // Object:
  bool IsPromise() const override;

 private:
  Promise();
  ~Promise() override;

  PromiseState state_ = kPending;
  Value result_;
};

}  // namespace v8

#endif  // V8_INCLUDE_V8_PROMISE_H_
