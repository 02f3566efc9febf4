// Waits in a test for a value delivered by callback.
//
//   base::test::TestFuture<bool, std::string> future;
//   service.Load(future.GetCallback());
//   EXPECT_TRUE(future.Get<0>());          // Runs the loop until it arrives.
//   base::test::TestFuture<void> done;
//   service.Flush(done.GetCallback());
//   EXPECT_TRUE(done.Wait());
//
// Values are stored decayed (a `const std::string&` argument is kept as a
// string). The callbacks may run on any thread: off the future's sequence
// they hand the value over by posting to it.
// Threading: create, wait and read on one sequence with a task loop.

#ifndef BASE_TEST_TEST_FUTURE_H_
#define BASE_TEST_TEST_FUTURE_H_

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"

namespace base::test {

template <typename... Types>
class TestFuture {
 public:
  using TupleType = std::tuple<std::decay_t<Types>...>;

  TestFuture() : runner_(SequencedTaskRunner::GetCurrentDefault()) {}
  TestFuture(const TestFuture&) = delete;
  TestFuture& operator=(const TestFuture&) = delete;
  ~TestFuture() = default;

  // Runs the loop until a value arrives; false when the loop quit without
  // one (a RunLoop timeout ends the test instead).
  [[nodiscard]] bool Wait() {
    if (values_) {
      return true;
    }
    RunLoop run_loop;
    quit_ = run_loop.QuitClosure();
    run_loop.Run();
    quit_.Reset();
    return IsReady();
  }
  bool IsReady() const { return values_.has_value(); }

  OnceCallback<void(Types...)> GetCallback() {
    return GetRepeatingCallback();
  }
  RepeatingCallback<void(Types...)> GetRepeatingCallback() {
    return BindRepeating(
        [](WeakPtr<TestFuture> weak, scoped_refptr<SequencedTaskRunner> runner,
           Types... values) {
          if (runner->RunsTasksInCurrentSequence()) {
            if (weak) {
              weak->SetValue(std::forward<Types>(values)...);
            }
            return;
          }
          runner->PostTask(
              FROM_HERE,
              BindOnce(
                  [](WeakPtr<TestFuture> weak, std::decay_t<Types>... values) {
                    if (weak) {
                      weak->SetValue(std::move(values)...);
                    }
                  },
                  weak, std::decay_t<Types>(std::forward<Types>(values))...));
        },
        weak_factory_.GetWeakPtr(), runner_);
  }

  // The first value wins; later ones are ignored.
  void SetValue(Types... values) {
    if (values_) {
      return;
    }
    values_.emplace(std::decay_t<Types>(std::forward<Types>(values))...);
    if (quit_) {
      quit_.Run();
    }
  }

  // Waits, then returns the value (checked to have arrived).
  decltype(auto) Get() {
    CHECK(Wait()) << "TestFuture has no value";
    if constexpr (sizeof...(Types) == 1) {
      return static_cast<const std::tuple_element_t<0, TupleType>&>(
          std::get<0>(*values_));
    } else {
      return static_cast<const TupleType&>(*values_);
    }
  }
  template <size_t I>
  const auto& Get() {
    CHECK(Wait()) << "TestFuture has no value";
    return std::get<I>(*values_);
  }
  // Waits, then moves the value out and clears the future.
  auto Take() {
    CHECK(Wait()) << "TestFuture has no value";
    TupleType values = std::move(*values_);
    values_.reset();
    if constexpr (sizeof...(Types) == 1) {
      return std::move(std::get<0>(values));
    } else {
      return values;
    }
  }
  void Clear() { values_.reset(); }

 private:
  scoped_refptr<SequencedTaskRunner> runner_;
  std::optional<TupleType> values_;
  RepeatingClosure quit_;
  WeakPtrFactory<TestFuture> weak_factory_{this};
};

// A future for callbacks without arguments.
template <>
class TestFuture<void> {
 public:
  [[nodiscard]] bool Wait() { return future_.Wait(); }
  bool IsReady() const { return future_.IsReady(); }
  OnceClosure GetCallback() { return future_.GetCallback(); }
  RepeatingClosure GetRepeatingCallback() {
    return future_.GetRepeatingCallback();
  }
  void SetValue() { future_.SetValue(); }
  void Clear() { future_.Clear(); }

 private:
  TestFuture<> future_;
};

}  // namespace base::test

#endif  // BASE_TEST_TEST_FUTURE_H_
