/*
 * Exercises callbacks from binding to running: partial application, move-only arguments, the ways
 * of holding a receiver, cancellation through weak pointers, and the helpers. Most tests bind a
 * function or a Counter method, run the callback and then read a total or a local variable that
 * the call changed. Several steps build on totals left by earlier ones, so inserting or reordering
 * calls changes the later expected values.
 */
#include "base/functional/callback.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/memory/ref_counted.h"
#include "base/memory/weak_ptr.h"

namespace base {
namespace {

class Counter {
 public:
  void Add(int n) { total_ += n; }
  int AddAndGet(int n) { return total_ += n; }
  void AddTwo(int a, const std::string& b) { total_ += a + static_cast<int>(b.size()); }
  int total() const { return total_; }
  WeakPtr<Counter> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }
  void InvalidateWeakPtrs() { weak_factory_.InvalidateWeakPtrs(); }

 private:
  int total_ = 0;
  // Declared last so that it is destroyed first, which invalidates weak pointers before the other
  // members go away.
  WeakPtrFactory<Counter> weak_factory_{this};
};

int Sum3(int a, int b, int c) {
  return a + b + c;
}

TEST(CallbackTest, PartialApplicationAndReturnValues) {
  OnceCallback<int(int)> once = BindOnce(&Sum3, 1, 2);
  EXPECT_EQ(std::move(once).Run(3), 6);
  EXPECT_TRUE(once.is_null());  // Consumed.

  // The bound 10 becomes the first parameter and the run arguments follow it, so Run(1, 2) gives
  // 10 + 1 + 2 = 13.
  RepeatingCallback<int(int, int)> rep = BindRepeating(&Sum3, 10);
  EXPECT_EQ(rep.Run(1, 2), 13);
  EXPECT_EQ(rep.Run(3, 4), 17);
  RepeatingCallback<int(int, int)> copy = rep;
  EXPECT_EQ(copy, rep);
  // The conversion takes its source by value, so passing rep as an lvalue copies it and consuming
  // the converted callback leaves rep usable.
  OnceCallback<int(int, int)> converted = rep;
  EXPECT_EQ(std::move(converted).Run(0, 0), 10);
  EXPECT_EQ(rep.Run(0, 0), 10);  // The original still holds its arguments.

  int captured = 5;
  auto lambda = BindOnce([&captured](int x) { return captured * x; });
  EXPECT_EQ(std::move(lambda).Run(3), 15);
}

TEST(CallbackTest, MoveOnlyArgumentsTravelThroughOnceCallbacks) {
  auto take = [](std::unique_ptr<int> p, std::unique_ptr<int> q) {
    return *p + *q;
  };
  // The bound pointer must be moved into the by-value parameter when the callback runs, which is
  // possible because it runs only once.
  OnceCallback<int(std::unique_ptr<int>)> cb =
      BindOnce(take, std::make_unique<int>(40));
  EXPECT_EQ(std::move(cb).Run(std::make_unique<int>(2)), 42);

  int captured = 0;
  OnceCallback<void(int)> inner =
      BindOnce([](int* out, int v) { *out = v; }, &captured);
  // Binding a callback into another fills its remaining parameter: outer passes 7 to inner, which
  // already holds &captured.
  OnceClosure outer = BindOnce(std::move(inner), 7);
  std::move(outer).Run();
  EXPECT_EQ(captured, 7);
}

TEST(CallbackTest, MethodsWithUnretainedOwnedAndRefs) {
  Counter counter;
  // Unretained neither owns nor tracks the receiver, so counter has to outlive every run of add.
  RepeatingCallback<void(int)> add = BindRepeating(&Counter::Add, Unretained(&counter));
  add.Run(2);
  add.Run(3);
  EXPECT_EQ(counter.total(), 5);
  // Adds the bound 1 and the length of "abc", 3, to the earlier total of 5, giving 9.
  BindOnce(&Counter::AddTwo, Unretained(&counter), 1).Run("abc");
  EXPECT_EQ(counter.total(), 9);

  auto owned = std::make_unique<Counter>();
  // The bound state owns the Counter from the next line on, so raw is valid only while owning
  // exists.
  Counter* raw = owned.get();
  auto owning = BindRepeating(&Counter::AddAndGet, Owned(std::move(owned)));
  EXPECT_EQ(owning.Run(4), 4);
  EXPECT_EQ(owning.Run(1), 5);
  EXPECT_EQ(raw->total(), 5);

  struct Shared : RefCountedThreadSafe<Shared> {
    int Get() const { return 11; }

   private:
    friend class RefCountedThreadSafe<Shared>;
    // Being private, the destructor is reachable only through the befriended base, so nothing else
    // can delete a counted object.
    ~Shared() = default;
  };
  scoped_refptr<Shared> shared = MakeRefCounted<Shared>();
  auto get = BindOnce(&Shared::Get, shared);
  EXPECT_FALSE(shared->HasOneRef());  // The callback holds a reference.
  EXPECT_EQ(std::move(get).Run(), 11);
  // Running consumed the callback and destroyed its bound state, which dropped the second
  // reference.
  EXPECT_TRUE(shared->HasOneRef());

  auto ignore = BindOnce(IgnoreResult(&Counter::AddAndGet), Unretained(&counter), 1);
  std::move(ignore).Run();
  EXPECT_EQ(counter.total(), 10);
}

TEST(CallbackTest, WeakReceiverCancelsTheCall) {
  auto counter = std::make_unique<Counter>();
  RepeatingCallback<void(int)> add =
      BindRepeating(&Counter::Add, counter->GetWeakPtr());
  EXPECT_FALSE(add.IsCancelled());
  add.Run(1);
  EXPECT_EQ(counter->total(), 1);

  counter->InvalidateWeakPtrs();
  EXPECT_TRUE(add.IsCancelled());
  EXPECT_FALSE(add.MaybeValid());
  add.Run(5);  // Does nothing.
  EXPECT_EQ(counter->total(), 1);

  OnceClosure later = BindOnce(&Counter::Add, counter->GetWeakPtr(), 2);
  OnceClosure ignored = BindOnce(IgnoreResult(&Counter::AddAndGet),
                                 counter->GetWeakPtr(), 100);
  counter.reset();
  EXPECT_TRUE(later.IsCancelled());
  std::move(later).Run();    // The object is gone: nothing happens.
  std::move(ignored).Run();

  // Cancellation passes through a callback bound into another.
  auto c2 = std::make_unique<Counter>();
  // The inner callback holds the weak receiver and the outer one holds the inner, so IsCancelled()
  // on the outer has to ask the inner.
  OnceClosure wrapped =
      BindOnce(BindOnce(&Counter::Add, c2->GetWeakPtr()), 3);
  c2.reset();
  EXPECT_TRUE(wrapped.IsCancelled());
}

TEST(CallbackTest, HelpersAndThen) {
  OnceCallback<void(int, const std::string&)> nothing = DoNothing();
  std::move(nothing).Run(1, "x");
  OnceCallback<int()> null = NullCallback();
  EXPECT_TRUE(null.is_null());

  int runs = 0;
  {
    ScopedClosureRunner runner(BindOnce([](int* r) { ++*r; }, &runs));
  }
  EXPECT_EQ(runs, 1);

  auto [first, second] =
      SplitOnceCallback(BindOnce([](int* r, int v) { *r += v; }, &runs));
  // Runs second before first to show that order of running decides, not position in the pair: runs
  // goes from 1 to 11 and the 100 is dropped.
  std::move(second).Run(10);
  std::move(first).Run(100);
  EXPECT_EQ(runs, 11);

  // The first callback's result feeds the second: 20 * 2 = 40, then 40 + 1 = 41.
  OnceCallback<int(int)> chain =
      BindOnce([](int x) { return x * 2; }).Then(BindOnce([](int y) { return y + 1; }));
  EXPECT_EQ(std::move(chain).Run(20), 41);
}

TEST(CallbackDeathTest, RunningNullDies) {
  OnceClosure null;
  EXPECT_DEATH(std::move(null).Run(), "null OnceCallback");
}

}  // namespace
}  // namespace base
