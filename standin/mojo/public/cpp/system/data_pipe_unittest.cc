/*
 * Exercises the pipe at three levels. The first tests call the two ends directly and need no task
 * environment, because each result comes back from the call itself. The next ones drive
 * DataPipeProducer and SimpleWatcher, whose callbacks run as tasks, so a run loop must turn before
 * the results can be checked. The last group sends calls on a small hand-written interface through
 * Remote, Receiver and ReceiverSet, with RecordingSink noting what arrives and in which order.
 */
#include "mojo/public/cpp/system/data_pipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe_producer.h"
#include "mojo/public/cpp/system/functions.h"
#include "mojo/public/cpp/system/simple_watcher.h"

namespace mojo {
namespace {

// The span only borrows the text. Passing a literal works because the temporary string lives until
// the end of the full expression, which includes the WriteData call; a span kept in a variable
// would dangle.
base::span<const uint8_t> Bytes(const std::string& text) {
  return base::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Reads whatever is there; the result of the last read.
MojoResult ReadAll(ScopedDataPipeConsumerHandle& consumer, std::string* out) {
  while (true) {
    // Smaller than the pipes that carry data here, so draining takes several reads: 8 buffered
    // bytes come out as 7 and then 1. The loop ends only on a result other than OK, which tells
    // the caller whether the pipe is merely empty or finished.
    uint8_t buffer[7];
    size_t read = 0;
    const MojoResult rv = consumer->ReadData(buffer, read);
    if (rv != MOJO_RESULT_OK) {
      return rv;
    }
    out->append(reinterpret_cast<char*>(buffer), read);
  }
}

TEST(DataPipeTest, WritesTakeWhatFitsAndReadsTellWaitFromEnd) {
  ScopedDataPipeProducerHandle producer;
  ScopedDataPipeConsumerHandle consumer;
  ASSERT_EQ(CreateDataPipe(8, producer, consumer), MOJO_RESULT_OK);

  std::string got;
  EXPECT_EQ(ReadAll(consumer, &got), MOJO_RESULT_SHOULD_WAIT);
  size_t written = 0;
  // Ten bytes meet an empty pipe of eight: the call still answers OK, and only the count shows
  // that "89" was left out.
  EXPECT_EQ(producer->WriteData(Bytes("0123456789"), written), MOJO_RESULT_OK);
  EXPECT_EQ(written, 8u);
  EXPECT_EQ(producer->WriteData(Bytes("x"), written), MOJO_RESULT_SHOULD_WAIT);
  EXPECT_EQ(ReadAll(consumer, &got), MOJO_RESULT_SHOULD_WAIT);
  EXPECT_EQ(got, "01234567");

  // Two-phase: the lent space is the whole free buffer after compaction.
  base::span<uint8_t> buffer;
  ASSERT_EQ(producer->BeginWriteData(buffer), MOJO_RESULT_OK);
  EXPECT_EQ(buffer.size(), 8u);
  // While the lent buffer is out, an ordinary write is refused with BUSY, not SHOULD_WAIT,
  // although there is free space.
  EXPECT_EQ(producer->WriteData(Bytes("y"), written), MOJO_RESULT_BUSY);
  buffer[0] = 'a';
  buffer[1] = 'b';
  ASSERT_EQ(producer->EndWriteData(2), MOJO_RESULT_OK);
  // The previous call already ended the two-phase write, so there is none left to end.
  EXPECT_EQ(producer->EndWriteData(0), MOJO_RESULT_FAILED_PRECONDITION);

  base::span<const uint8_t> readable;
  ASSERT_EQ(consumer->BeginReadData(readable), MOJO_RESULT_OK);
  EXPECT_EQ(std::string(readable.begin(), readable.end()), "ab");
  // Consuming one of the two lent bytes leaves "b" in the pipe for the reads below.
  ASSERT_EQ(consumer->EndReadData(1), MOJO_RESULT_OK);

  // Closing the producer does not discard what is buffered: "b" is still read first, and only then
  // does the result change from SHOULD_WAIT to FAILED_PRECONDITION.
  producer.reset();
  got.clear();
  EXPECT_EQ(ReadAll(consumer, &got), MOJO_RESULT_FAILED_PRECONDITION);
  EXPECT_EQ(got, "b");
}

TEST(DataPipeTest, WritingToAClosedConsumerFails) {
  ScopedDataPipeProducerHandle producer;
  ScopedDataPipeConsumerHandle consumer;
  ASSERT_EQ(CreateDataPipe(0, producer, consumer), MOJO_RESULT_OK);
  consumer.reset();
  size_t written = 0;
  EXPECT_EQ(producer->WriteData(Bytes("x"), written),
            MOJO_RESULT_FAILED_PRECONDITION);
  // 2^40 bytes is far past the 256 MiB limit, so no pipe is made.
  EXPECT_EQ(CreateDataPipe(size_t{1} << 40, producer, consumer),
            MOJO_RESULT_INVALID_ARGUMENT);
}

// A large text through a small pipe, the reader woken by its watcher: every
// byte arrives in order, and the end shows as FAILED_PRECONDITION.
TEST(DataPipeTest, ProducerAndWatcherCarryALargeBodyThroughASmallPipe) {
  base::test::TaskEnvironment task_environment;
  ScopedDataPipeProducerHandle producer_end;
  ScopedDataPipeConsumerHandle consumer;
  ASSERT_EQ(CreateDataPipe(1000, producer_end, consumer), MOJO_RESULT_OK);

  std::string body;
  // The text is "0,1,2," and so on, so a lost, repeated or swapped chunk would change it. At
  // 100000 bytes or more against a capacity of 1000, the pipe has to be filled at least 100 times.
  for (int i = 0; body.size() < 100000; ++i) {
    body += std::to_string(i) + ",";
  }
  // Declared before the producer, whose callback holds a raw pointer to it, so it is destroyed
  // later.
  std::optional<MojoResult> write_result;
  DataPipeProducer producer(std::move(producer_end));
  producer.Write(std::make_unique<StringDataSource>(body),
                 base::BindOnce([](std::optional<MojoResult>* out,
                                   MojoResult rv) { *out = rv; },
                                &write_result));

  std::string got;
  std::optional<MojoResult> read_end;
  SimpleWatcher watcher(FROM_HERE, SimpleWatcher::ArmingPolicy::AUTOMATIC);
  base::RunLoop loop;
  watcher.Watch(consumer.get(), MOJO_HANDLE_SIGNAL_READABLE,
                base::BindRepeating(
                    [](ScopedDataPipeConsumerHandle* consumer,
                       SimpleWatcher* watcher, std::string* got,
                       std::optional<MojoResult>* end, base::RunLoop* loop,
                       MojoResult result) {
                      // Drains the pipe on each wake-up, which makes room for the producer's next
                      // write. The end can already show in the read result while the notification
                      // itself says OK, so both are checked.
                      const MojoResult rv = ReadAll(*consumer, got);
                      if (rv == MOJO_RESULT_FAILED_PRECONDITION ||
                          result != MOJO_RESULT_OK) {
                        *end = rv;
                        // An AUTOMATIC watcher arms itself again after each callback; cancelling
                        // stops that once the end is reached.
                        watcher->Cancel();
                        loop->Quit();
                      }
                    },
                    &consumer, &watcher, &got, &read_end, &loop));
  loop.Run();
  // Finish closes the end and runs the completion callback in the same task, so this is set before
  // the reader's later task sees the end.
  EXPECT_EQ(write_result, MOJO_RESULT_OK);
  EXPECT_EQ(read_end, MOJO_RESULT_FAILED_PRECONDITION);
  EXPECT_EQ(got, body);
}

TEST(DataPipeTest, ProducerReportsAConsumerThatLeftMidway) {
  base::test::TaskEnvironment task_environment;
  ScopedDataPipeProducerHandle producer_end;
  ScopedDataPipeConsumerHandle consumer;
  ASSERT_EQ(CreateDataPipe(4, producer_end, consumer), MOJO_RESULT_OK);
  std::optional<MojoResult> write_result;
  DataPipeProducer producer(std::move(producer_end));
  producer.Write(std::make_unique<StringDataSource>("more than four"),
                 base::BindOnce([](std::optional<MojoResult>* out,
                                   MojoResult rv) { *out = rv; },
                                &write_result));
  // Four of the 14 bytes fit, then the producer waits for room that nobody makes, so no result is
  // reported yet.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(write_result);
  // Closing the reader wakes the waiting producer with FAILED_PRECONDITION, which OnWritable
  // passes straight to Finish.
  consumer.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(write_result, MOJO_RESULT_FAILED_PRECONDITION);
}

// An interface kept in the process: calls carry their C++ arguments.
class Sink {
 public:
  static constexpr char Name_[] = "test.Sink";
  class Proxy_;
  using Stub_ = internal::CallStub<Sink>;
  virtual ~Sink() = default;
  // The unique_ptr argument can only be moved, so a call that arrives with it intact shows that
  // arguments are handed over as C++ objects.
  virtual void Put(std::string text, std::unique_ptr<int> extra) = 0;
};

class Sink::Proxy_ : public Sink {
 public:
  explicit Proxy_(MessageReceiver* sender) : sender_(sender) {}
  void Put(std::string text, std::unique_ptr<int> extra) override {
    internal::SendCall(sender_, &Sink::Put, std::move(text), std::move(extra));
  }

 private:
  // Not owned; it must outlive the proxy.
  MessageReceiver* const sender_;
};

class RecordingSink : public Sink {
 public:
  void Put(std::string text, std::unique_ptr<int> extra) override {
    // A null pointer is recorded as -1, so "b" with nullptr becomes "b-1" and can be told from a
    // call that carried a number.
    got.push_back(text + std::to_string(extra ? *extra : -1));
  }
  std::vector<std::string> got;
};

TEST(InProcessCallTest, PausedReceiverHoldsCallsUntilResumedInOrder) {
  base::test::TaskEnvironment task_environment;
  RecordingSink sink;
  Receiver<Sink> receiver(&sink);
  Remote<Sink> remote(receiver.BindNewPipeAndPassRemote());
  remote->Put("a", std::make_unique<int>(1));
  base::RunLoop().RunUntilIdle();
  // "a" was delivered by the loop run above; "b" and "c" are sent after this and must stay queued,
  // even though the loop runs again.
  receiver.Pause();
  remote->Put("b", nullptr);
  remote->Put("c", std::make_unique<int>(3));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(sink.got, std::vector<std::string>({"a1"}));
  receiver.Resume();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(sink.got, std::vector<std::string>({"a1", "b-1", "c3"}));
}

TEST(InProcessCallTest, BadMessageIsReportedAndClosesThePipe) {
  base::test::TaskEnvironment task_environment;
  std::vector<std::string> reports;
  SetDefaultProcessErrorHandler(base::BindRepeating(
      [](std::vector<std::string>* reports, const std::string& error) {
        reports->push_back(error);
      },
      &reports));
  RecordingSink sink;
  Receiver<Sink> receiver(&sink);
  Remote<Sink> remote(receiver.BindNewPipeAndPassRemote());
  bool disconnected = false;
  remote.set_disconnect_handler(base::BindOnce(
      [](bool* disconnected) { *disconnected = true; }, &disconnected));
  receiver.ReportBadMessage("Unexpected call");
  base::RunLoop().RunUntilIdle();
  // The handler is process-wide and points at the local `reports`, so it must be removed before
  // this test returns.
  SetDefaultProcessErrorHandler({});
  EXPECT_EQ(reports, std::vector<std::string>({"Unexpected call"}));
  EXPECT_FALSE(receiver.is_bound());
  EXPECT_TRUE(disconnected);
}

TEST(InProcessCallTest, ReceiverSetDropsAClosedReceiverThenTells) {
  base::test::TaskEnvironment task_environment;
  RecordingSink sink;
  ReceiverSet<Sink> set;
  int disconnects = 0;
  set.set_disconnect_handler(base::BindRepeating(
      [](int* disconnects) { ++*disconnects; }, &disconnects));
  Remote<Sink> first;
  Remote<Sink> second;
  set.Add(&sink, first.BindNewPipeAndPassReceiver());
  set.Add(&sink, second.BindNewPipeAndPassReceiver());
  first->Put("x", nullptr);
  // The remote goes away before the loop has run, yet the call already sent must still reach the
  // sink ahead of the disconnect.
  first.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(set.size(), 1u);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(sink.got, std::vector<std::string>({"x-1"}));
  set.Clear();
  EXPECT_TRUE(set.empty());
}

}  // namespace
}  // namespace mojo
