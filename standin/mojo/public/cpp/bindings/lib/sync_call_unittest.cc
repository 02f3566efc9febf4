// A synchronous call from another thread: the answer comes back, and a call
// that can never be answered ends the wait with failure instead of hanging.

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "base/threading/thread.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/sync_call.h"

namespace mojo {
namespace {

// One call in two forms: the callback overload is what an implementation answers, and the overload
// with an out pointer waits for the result.
class Doubler {
 public:
  static constexpr char Name_[] = "test.mojom.Doubler";
  class Proxy_;
  using Stub_ = internal::CallStub<Doubler>;
  virtual ~Doubler() = default;
  using DoubleCallback = base::OnceCallback<void(const int&)>;
  virtual void Double(int value, DoubleCallback callback) = 0;
  // Not pure, so an implementation may leave it alone; false means no answer. Only the proxy
  // overrides it.
  virtual bool Double(int value, int* out) { return false; }
};

class Doubler::Proxy_ : public Doubler {
 public:
  explicit Proxy_(MessageReceiver* sender) : sender_(sender) {}
  void Double(int value, DoubleCallback callback) override {
    internal::SendCall(sender_, kDouble, value, std::move(callback));
  }
  bool Double(int value, int* out) override {
    // Uses the same method constant as the callback form, so the implementation is reached through
    // its callback overload either way.
    return internal::SendSyncCall(sender_, kDouble, out, value);
  }

 private:
  // The declared pointer type selects the callback overload; the bare name would be ambiguous
  // between the two.
  static constexpr void (Doubler::*kDouble)(int, DoubleCallback) =
      &Doubler::Double;
  // Borrowed, so it must outlive the proxy.
  MessageReceiver* const sender_;
};

// Answers, or drops the reply callback unrun.
class DoublerImpl : public Doubler {
 public:
  explicit DoublerImpl(bool answer) : answer_(answer) {}
  using Doubler::Double;
  void Double(int value, DoubleCallback callback) override {
    // Without an answer the callback is destroyed unrun on return, and the waiting caller must
    // then get a failure.
    if (answer_) {
      std::move(callback).Run(2 * value);
    }
  }

 private:
  const bool answer_;
};

enum class Receiving { kAnswers, kDropsReply, kClosed };

class SyncCallTest : public testing::TestWithParam<Receiving> {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_P(SyncCallTest, ReturnsTheAnswerOrFailure) {
  const Receiving receiving = GetParam();
  DoublerImpl impl(receiving == Receiving::kAnswers);
  auto receiver = std::make_unique<Receiver<Doubler>>(&impl);
  PendingRemote<Doubler> pending = receiver->BindNewPipeAndPassRemote();
  if (receiving == Receiving::kClosed) {
    // Destroyed before the call is made, so the remote's pipe has already lost its receiver.
    receiver.reset();
  }

  // The call needs its own thread: blocking this one would stop the loop that runs the
  // implementation, and no answer could come.
  base::Thread caller("caller");
  ASSERT_TRUE(caller.Start());
  bool answered = false;
  int result = 0;
  base::RunLoop loop;
  caller.task_runner()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](PendingRemote<Doubler> pending, bool* answered, int* result,
             scoped_refptr<base::SequencedTaskRunner> main,
             base::OnceClosure quit) {
            // Bound, used and destroyed on the calling thread.
            Remote<Doubler> remote(std::move(pending));
            *answered = remote->Double(21, result);
            // Posted after the result is written, so the loop can't quit before the call has
            // returned.
            main->PostTask(FROM_HERE, std::move(quit));
          },
          std::move(pending), &answered, &result,
          base::SequencedTaskRunner::GetCurrentDefault(), loop.QuitClosure()));
  loop.Run();
  // Joins the thread, so the lambda and its remote are finished before the locals it points to go
  // away. Tasks left on this thread then run while the implementation still exists.
  caller.Stop();
  task_environment_.RunUntilIdle();

  EXPECT_EQ(receiving == Receiving::kAnswers, answered)
      << static_cast<int>(receiving);
  // 21 doubled is 42; a failed call must leave the initial 0 untouched.
  EXPECT_EQ(receiving == Receiving::kAnswers ? 42 : 0, result)
      << static_cast<int>(receiving);
}

INSTANTIATE_TEST_SUITE_P(All,
                         SyncCallTest,
                         testing::Values(Receiving::kAnswers,
                                         Receiving::kDropsReply,
                                         Receiving::kClosed));

}  // namespace
}  // namespace mojo
