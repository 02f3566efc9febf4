/*
 * Exercises calls between bound interface ends and, beneath them, the byte format those calls
 * travel in. The BindingsTest cases bind ends, act on them and then run the loop, because calls
 * and disconnects arrive as tasks; a check made before the run shows what must not happen inline.
 * The other cases need no loop: they write a message with MessageBuilder or by hand and read it
 * through a ValidationContext, whose claims only move forward, so the reads follow the order of
 * the writes except where a test repeats one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/thread_pool.h"
#include "base/test/bind.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/lib/test/counter.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/bindings/self_owned_receiver.h"
#include "mojo/public/cpp/bindings/service_factory.h"
#include "services/service_manager/public/cpp/binder_registry.h"

namespace mojo {
namespace {

using test::Counter;
using test::CounterImpl;

class BindingsTest : public testing::Test {
 protected:
  // Supplies the main-thread task runner and the thread pool that bound ends post to, so it must
  // outlive the pipes made in a test body.
  base::test::TaskEnvironment task_environment_;
};

TEST_F(BindingsTest, CallsArriveInOrderOnTheBoundSequenceNeverInline) {
  CounterImpl impl;
  Remote<Counter> remote;
  Receiver<Counter> receiver(&impl, remote.BindNewPipeAndPassReceiver());
  remote->Add(1);
  remote->Add(2);
  // Both calls are still queued. If Add ran the implementation directly, a caller could be
  // re-entered in the middle of its own work.
  EXPECT_TRUE(impl.values.empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ((std::vector<uint32_t>{1, 2}), impl.values);
}

// An end bound on a given sequence is served there, whichever sequence
// bound it: its calls, its replies' and its disconnect handler.
TEST_F(BindingsTest, EndsBoundOnAGivenRunnerAreServedThere) {
  scoped_refptr<base::SequencedTaskRunner> pool =
      base::ThreadPool::CreateSequencedTaskRunner({});
  CounterImpl impl;
  int calls_on_pool = 0;
  base::RunLoop added;
  impl.on_add = base::BindLambdaForTesting([&] {
    // Adds 1 for a call served on the pool sequence and 0 otherwise, so a total of 2 after two
    // calls shows that neither ran elsewhere. The total is read only after added.Run() returns,
    // which the second call brings about.
    calls_on_pool += pool->RunsTasksInCurrentSequence();
    if (impl.values.size() == 2) {
      added.Quit();
    }
  });
  Remote<Counter> remote;
  auto receiver = std::make_unique<Receiver<Counter>>(&impl);
  receiver->Bind(remote.BindNewPipeAndPassReceiver(), pool);
  remote->Add(1);
  remote->Add(2);
  added.Run();
  EXPECT_EQ((std::vector<uint32_t>{1, 2}), impl.values);
  EXPECT_EQ(2, calls_on_pool);

  bool receiver_heard_on_pool = false;
  base::RunLoop receiver_disconnected;
  receiver->set_disconnect_handler(base::BindLambdaForTesting([&] {
    receiver_heard_on_pool = pool->RunsTasksInCurrentSequence();
    receiver_disconnected.Quit();
  }));
  remote.reset();
  receiver_disconnected.Run();
  EXPECT_TRUE(receiver_heard_on_pool);
  // A receiver served on the pool is destroyed there too, so that its teardown cannot overlap a
  // task running for it. Holding it by unique_ptr lets DeleteSoon take it over.
  pool->DeleteSoon(FROM_HERE, std::move(receiver));

  CounterImpl here;
  auto pool_remote = std::make_unique<Remote<Counter>>();
  Receiver<Counter> local(&here, pool_remote->BindNewPipeAndPassReceiver(pool));
  bool remote_heard_on_pool = false;
  base::RunLoop remote_disconnected;
  pool_remote->set_disconnect_handler(base::BindLambdaForTesting([&] {
    remote_heard_on_pool = pool->RunsTasksInCurrentSequence();
    remote_disconnected.Quit();
  }));
  local.reset();
  remote_disconnected.Run();
  EXPECT_TRUE(remote_heard_on_pool);
  pool->DeleteSoon(FROM_HERE, std::move(pool_remote));
  // Waits for the pool as well as this thread, which a plain RunLoop does not, so both deletions
  // finish before the implementations and the locals captured by reference go away.
  task_environment_.RunUntilIdle();
}

// A receiver hears of the other end's close after the calls sent before
// it, and not while paused.
TEST_F(BindingsTest, DisconnectWaitsForQueuedCallsAndResume) {
  CounterImpl impl;
  std::vector<std::string> heard;
  impl.on_add = base::BindLambdaForTesting([&] { heard.push_back("add"); });
  Remote<Counter> remote;
  Receiver<Counter> receiver(&impl, remote.BindNewPipeAndPassReceiver());
  receiver.set_disconnect_handler(
      base::BindLambdaForTesting([&] { heard.push_back("disconnect"); }));
  receiver.Pause();
  remote->Add(1);
  remote.reset();
  base::RunLoop().RunUntilIdle();
  // A disconnect that ignored the pause would show up here as a lone entry, and a pause that held
  // back nothing as both.
  EXPECT_TRUE(heard.empty());
  receiver.Resume();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(heard, (std::vector<std::string>{"add", "disconnect"}));
}

TEST_F(BindingsTest, CallsBeforeBindingWaitForTheReceiver) {
  CounterImpl impl;
  AssociatedRemote<Counter> remote;
  PendingAssociatedReceiver<Counter> pending =
      remote.BindNewEndpointAndPassReceiver();
  // No receiver exists yet, so the call has to wait with the endpoint. Running the loop once
  // before binding shows that an idle loop does not drop it.
  remote->Add(7);
  base::RunLoop().RunUntilIdle();
  AssociatedReceiver<Counter> receiver(&impl, std::move(pending));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<uint32_t>{7}, impl.values);
}

TEST_F(BindingsTest, UnboundEndsCarryTheirPendingCallsToTheNextBinding) {
  CounterImpl first;
  CounterImpl second;
  Remote<Counter> remote;
  auto receiver =
      std::make_unique<Receiver<Counter>>(&first, remote.BindNewPipeAndPassReceiver());
  bool first_disconnected = false;
  receiver->set_disconnect_handler(
      base::BindOnce([](bool* flag) { *flag = true; }, &first_disconnected));
  remote->Add(1);
  // The call is sent but not dispatched, since no loop has run in between. It therefore travels
  // inside pending, and destroying the emptied receiver closes nothing.
  PendingReceiver<Counter> pending = receiver->Unbind();
  receiver.reset();
  // The remote, too, moves to a new owner and keeps the pipe.
  Remote<Counter> moved(remote.Unbind());
  EXPECT_FALSE(remote.is_bound());
  moved->Add(2);
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(first.values.empty());
  // The call first queued for the old receiver comes out ahead of the one made through moved, so
  // second gets 1 and then 2.
  Receiver<Counter> rebound(&second, std::move(pending));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ((std::vector<uint32_t>{1, 2}), second.values);
  EXPECT_TRUE(moved.is_connected());
  EXPECT_FALSE(first_disconnected);
}

TEST_F(BindingsTest, ClosingOneEndDisconnectsTheOther) {
  CounterImpl impl;
  Remote<Counter> remote;
  Receiver<Counter> receiver(&impl, remote.BindNewPipeAndPassReceiver());
  bool receiver_disconnected = false;
  receiver.set_disconnect_handler(
      base::BindOnce([](bool* flag) { *flag = true; }, &receiver_disconnected));
  remote.reset();
  EXPECT_FALSE(receiver_disconnected);
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(receiver_disconnected);
}

TEST_F(BindingsTest, MalformedMessageClosesThePipe) {
  // The bytes are a little-endian struct: four of size, four of version, then the fields. The
  // first case is well formed at 16 bytes and differs by its ordinal. The others keep ordinal 0
  // and break the struct: a size of 24, for instance, claims eight bytes more than were sent.
  struct Case {
    const char* name;
    uint32_t ordinal;
    std::vector<uint8_t> bytes;
  } const kCases[] = {
      {"other ordinal", 5, {16, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", 0, {}},
      {"short header", 0, {16, 0, 0, 0}},
      {"size past the end", 0, {24, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"size too small", 0, {8, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"size unaligned", 0, {12, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CounterImpl impl;
    Remote<Counter> remote;
    Receiver<Counter> receiver(&impl, remote.BindNewPipeAndPassReceiver());
    bool remote_disconnected = false;
    remote.set_disconnect_handler(base::BindOnce(
        [](bool* flag) { *flag = true; }, &remote_disconnected));
    static_cast<Counter::Proxy_*>(remote.get())->SendRaw(c.ordinal, c.bytes);
    remote->Add(3);  // Behind the bad one: never delivered.
    base::RunLoop().RunUntilIdle();
    EXPECT_TRUE(impl.values.empty());
    EXPECT_TRUE(remote_disconnected);
    EXPECT_FALSE(remote.is_connected());
  }
}

TEST(ValidationContextTest, PointersMustLeadForwardInsideTheMessage) {
  // A 16-byte struct with one pointer, then a 16-byte struct.
  auto message = [](uint8_t distance) {
    std::vector<uint8_t> bytes(32, 0);
    bytes[0] = 16;
    bytes[8] = distance;
    bytes[16] = 16;
    return bytes;
  };
  // Distances count from the pointer at offset 8. So 8 leads to 16, where the unclaimed part
  // begins, 4 leads to 12, inside the claimed struct, and 12 leads to 20, which is not a multiple
  // of 8.
  struct Case {
    uint8_t distance;
    bool valid;
    size_t target;
  } const kCases[] = {
      {8, true, 16},    // just after the struct
      {0, true, 0},     // null
      {4, false, 0},    // into the struct itself
      {12, false, 0},   // unaligned
      {200, false, 0},  // past the end
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.distance));
    std::vector<uint8_t> bytes = message(c.distance);
    internal::ValidationContext context(bytes);
    uint32_t size = 0;
    // Moves the claimed end to 16. Without this the pointer at 8 would lie outside the claimed
    // bytes and be refused whatever its distance.
    ASSERT_TRUE(context.ClaimStruct(0, 16, &size));
    // Starts at a value no case expects, so the null case must really store 0.
    size_t target = 1;
    const bool valid = context.ReadPointer(8, &target);
    EXPECT_EQ(c.valid, valid);
    if (valid) {
      EXPECT_EQ(c.target, target);
    }
  }
}

TEST(ValidationContextTest, ArraysMustFitTheirCountAndTheMessage) {
  // Elements are two bytes wide, so a correct size is 8 + 2 * count: 14 for three, with two bytes
  // of padding in a 16-byte message. A size of 30 agrees with its 11 elements and fails only for
  // being longer than the message.
  struct Case {
    const char* name;
    uint32_t size;
    uint32_t count;
    size_t message_size;
    bool valid;
  } const kCases[] = {
      {"three units", 14, 3, 16, true},
      {"empty", 8, 0, 8, true},
      {"count past size", 14, 4, 16, false},
      {"size past the end", 30, 11, 16, false},
      {"size below the header", 4, 0, 16, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes(c.message_size, 0);
    bytes[0] = static_cast<uint8_t>(c.size);
    bytes[4] = static_cast<uint8_t>(c.count);
    internal::ValidationContext context(bytes);
    uint32_t count = 0;
    EXPECT_EQ(c.valid, context.ClaimArray(0, 2, &count));
  }
}

TEST(SerializationTest, StringsAndHandlesRoundTripAndHandlesAreTakenOnce) {
  internal::MessageBuilder builder;
  // Layout of the 32 bytes: header at 0, handle slots at 8 and 12, string pointers at 16 and 24.
  // The strings themselves are appended behind the struct.
  const size_t params = builder.AllocateStruct(32);
  auto [a, b] = internal::PipeEndpoint::CreatePair();
  builder.AddHandle(params + 8, std::move(a));
  builder.AddHandle(params + 12, internal::PipeEndpoint());
  internal::WriteString(&builder, params + 16, "caf\xc3\xa9");
  internal::WriteString16(&builder, params + 24, u"Gr\u00fc\u00dfe");
  std::vector<uint8_t> payload = builder.Take();
  Message message(0, payload, builder.TakeHandles());

  internal::ValidationContext context(&message);
  uint32_t size = 0;
  ASSERT_TRUE(context.ClaimStruct(0, 32, &size));
  internal::PipeEndpoint handle;
  ASSERT_TRUE(context.ClaimHandle(8, &handle));
  EXPECT_TRUE(handle.is_valid());
  EXPECT_FALSE(internal::ReadRequiredHandle(&context, 12, &handle));
  // The same index again is refused.
  internal::PipeEndpoint again;
  // The first claim raised the lowest index still allowed from 0 to 1, so index 0 now lies behind
  // it.
  EXPECT_FALSE(context.ClaimHandle(8, &again));
  std::string text;
  ASSERT_TRUE(internal::ReadString(&context, 16, &text));
  EXPECT_EQ("caf\xc3\xa9", text);
  std::u16string text16;
  ASSERT_TRUE(internal::ReadString16(&context, 24, &text16));
  EXPECT_EQ(u"Gr\u00fc\u00dfe", text16);
  // A string is claimed once: reading it again goes backwards.
  EXPECT_FALSE(internal::ReadString(&context, 16, &text));
}

TEST(SerializationTest, StringArraysRoundTripAndRequireEveryString) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {""}, {"https://a.example", "https://b.example/s.js"}};
  for (const auto& texts : cases) {
    internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(16);
    internal::WriteStringArray(&builder, params + 8, texts);
    std::vector<uint8_t> payload = builder.Take();
    internal::ValidationContext context(payload);
    uint32_t size = 0;
    ASSERT_TRUE(context.ClaimStruct(0, 16, &size));
    std::vector<std::string> read = {"unchanged"};
    ASSERT_TRUE(internal::ReadStringArray(&context, 8, &read))
        << texts.size() << " strings";
    EXPECT_EQ(texts, read);
  }

  // A null string inside the array fails and leaves the output alone.
  internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(16);
  internal::WriteStringArray(&builder, params + 8, {"x"});
  std::vector<uint8_t> payload = builder.Take();
  // The array follows the 16-byte struct, and its first element follows the array header, so this
  // is where the pointer to the only string sits. Zeroing its eight bytes makes it null.
  const size_t element = 16 + internal::kArrayHeaderSize;
  for (size_t i = 0; i < 8; ++i) {
    payload[element + i] = 0;
  }
  internal::ValidationContext context(payload);
  uint32_t size = 0;
  ASSERT_TRUE(context.ClaimStruct(0, 16, &size));
  std::vector<std::string> read = {"unchanged"};
  EXPECT_FALSE(internal::ReadStringArray(&context, 8, &read));
  EXPECT_EQ(std::vector<std::string>{"unchanged"}, read);
}

// A chain of `levels` records, each pointing at the next from offset 8.
std::vector<uint8_t> NestedChain(int levels) {
  internal::MessageBuilder builder;
  size_t at = builder.AllocateStruct(16);
  for (int i = 1; i < levels; ++i) {
    const size_t next = builder.AllocateStruct(16);
    builder.SetPointer(at + 8, next);
    at = next;
  }
  return builder.Take();
}

// Reads the chain as a schema with a recursive record would.
bool ReadChain(internal::ValidationContext* context, size_t at) {
  if (!context->EnterNested()) {
    return false;
  }
  size_t next = 0;
  if (!context->ReadPointer(at + 8, &next)) {
    return false;
  }
  // Reading the pointer claimed nothing, so ClaimPointedStruct() can follow the same field again.
  // It must claim the target before the recursion reads the pointer inside it.
  if (next != 0 &&
      (internal::ClaimPointedStruct(context, at + 8, 16) == 0 ||
       !ReadChain(context, next))) {
    return false;
  }
  context->LeaveNested();
  return true;
}

TEST(SerializationTest, NestingDeeperThanTheLimitIsRefused) {
  for (int levels : {1, 200, 201}) {
    std::vector<uint8_t> payload = NestedChain(levels);
    internal::ValidationContext context(payload);
    uint32_t size = 0;
    ASSERT_TRUE(context.ClaimStruct(0, 16, &size));
    // A chain as long as the limit still passes and one record more fails, because EnterNested()
    // compares the depth before raising it.
    EXPECT_EQ(levels <= internal::kMaxRecursionDepth, ReadChain(&context, 0))
        << levels;
  }
}

TEST(SerializationTest, UnionsEndpointsAndURLs) {
  internal::MessageBuilder builder;
  // Layout of the 56 bytes: header at 0, a 16-byte union at 8, endpoints at 24 and 32, URL
  // pointers at 40 and 48.
  const size_t params = builder.AllocateStruct(56);
  internal::WriteUnionHeader(&builder, params + 8, 3);
  auto [mine, theirs] = internal::PipeEndpoint::CreatePair();
  internal::WriteInterfaceEndpoint(&builder, params + 24, std::move(mine), 2);
  // The absent endpoint has to be marked explicitly. Leaving the slot zero would not do, as 0 is a
  // real handle index.
  builder.WriteUint32(params + 32, internal::kInvalidHandleIndex);
  internal::WriteURL(&builder, params + 40, GURL("https://a.example/p"));
  internal::WriteURL(&builder, params + 48, GURL("bad url"));
  Message message(0, builder.Take(), builder.TakeHandles());

  internal::ValidationContext context(&message);
  ASSERT_TRUE(internal::ClaimParameters(&context, 56));
  bool present = false;
  uint32_t tag = 0;
  ASSERT_TRUE(internal::ReadUnionHeader(&context, 8, &present, &tag));
  EXPECT_TRUE(present);
  EXPECT_EQ(3u, tag);
  // Bytes 16..24 of the union are zero here; an absent union reads as such.
  internal::PipeEndpoint endpoint;
  uint32_t version = 0;
  ASSERT_TRUE(internal::ReadInterfaceEndpoint(&context, 24, /*required=*/true,
                                              &endpoint, &version));
  EXPECT_TRUE(endpoint.is_valid());
  EXPECT_EQ(2u, version);
  internal::PipeEndpoint none;
  EXPECT_TRUE(internal::ReadInterfaceEndpoint(&context, 32,
                                              /*required=*/false, &none));
  EXPECT_FALSE(none.is_valid());
  // The slot can be read twice because an invalid index does not advance the next handle to be
  // claimed. The required flag alone turns the result into a failure.
  EXPECT_FALSE(internal::ReadInterfaceEndpoint(&context, 32,
                                               /*required=*/true, &none));
  GURL url;
  ASSERT_TRUE(internal::ReadURL(&context, 40, &url));
  EXPECT_EQ(GURL("https://a.example/p"), url);
  ASSERT_TRUE(internal::ReadURL(&context, 48, &url));
  EXPECT_TRUE(url.is_empty());
}

TEST(SerializationTest, UnionHeadersOtherThanAbsentOrSixteenAreRefused) {
  // Absent means that size, tag and value are all zero, so a stray tag or value under size 0 is
  // refused. Present means a size of exactly 16, and 0 is then an ordinary tag.
  struct Case {
    uint32_t size;
    uint32_t tag;
    uint64_t value;
    bool ok;
    bool present;
  } cases[] = {{0, 0, 0, true, false},
               {16, 0, 0, true, true},
               {0, 1, 0, false, false},
               {0, 0, 8, false, false},
               {8, 0, 0, false, false},
               {24, 0, 0, false, false}};
  for (const Case& c : cases) {
    internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(24);
    builder.WriteUint32(params + 8, c.size);
    builder.WriteUint32(params + 12, c.tag);
    builder.WriteUint64(params + 16, c.value);
    std::vector<uint8_t> payload = builder.Take();
    internal::ValidationContext context(payload);
    ASSERT_TRUE(internal::ClaimParameters(&context, 24));
    // Starts as the opposite of the expected answer, so a read that succeeds without setting it is
    // caught.
    bool present = !c.present;
    uint32_t tag = 0;
    EXPECT_EQ(c.ok, internal::ReadUnionHeader(&context, 8, &present, &tag))
        << c.size << "/" << c.tag << "/" << c.value;
    if (c.ok) {
      EXPECT_EQ(c.present, present);
    }
  }
}

// The implementation is borrowed and must outlive the receiver. Whoever holds the returned
// receiver decides how long the pipe end stays bound.
std::unique_ptr<Receiver<Counter>> RunCounter(
    CounterImpl* impl,
    PendingReceiver<Counter> receiver) {
  return std::make_unique<Receiver<Counter>>(impl, std::move(receiver));
}

TEST_F(BindingsTest, ServiceFactoryRunsTheFirstServiceUntilItsPipeCloses) {
  // The unary plus turns the lambdas below into plain function pointers, which cannot carry
  // captures but can still name static locals. Statics survive a repeated run of the test, so
  // their values are cleared first.
  static CounterImpl first;
  static CounterImpl second;
  first.values.clear();
  second.values.clear();
  ServiceFactory services;
  services.Add(+[](PendingReceiver<Counter> receiver) {
    return RunCounter(&first, std::move(receiver));
  });
  services.Add(+[](PendingReceiver<Counter> receiver) {
    return RunCounter(&second, std::move(receiver));
  });

  Remote<Counter> remote;
  ASSERT_TRUE(services.RunService(
      Counter::Name_, remote.BindNewPipeAndPassReceiver().PassEndpoint()));
  remote->Add(3);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<uint32_t>{3}, first.values);
  EXPECT_TRUE(second.values.empty());
  EXPECT_EQ(1u, services.instance_count());

  remote.reset();
  base::RunLoop().RunUntilIdle();
  // Closing the remote is what ends the instance: the factory lets go of it once the loop has
  // handled the disconnect.
  EXPECT_EQ(0u, services.instance_count());

  // No such service: the end closes and the caller hears of it.
  Remote<Counter> unknown;
  bool disconnected = false;
  auto pending = unknown.BindNewPipeAndPassReceiver();
  unknown.set_disconnect_handler(
      base::BindOnce([](bool* flag) { *flag = true; }, &disconnected));
  EXPECT_FALSE(services.RunService("test.mojom.Unknown",
                                   pending.PassEndpoint()));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(disconnected);
}

// Counts its calls into the test and says when it is destroyed.
class OwnedCounter : public CounterImpl {
 public:
  explicit OwnedCounter(bool* destroyed) : destroyed_(destroyed) {}
  ~OwnedCounter() override { *destroyed_ = true; }

 private:
  // Borrowed. The bool must outlive this object because the destructor writes to it.
  bool* const destroyed_;
};

TEST_F(BindingsTest, ASelfOwnedReceiverDiesWithItsPipeOrABadMessage) {
  for (bool bad_message : {false, true}) {
    bool destroyed = false;
    Remote<Counter> remote;
    MakeSelfOwnedReceiver(std::make_unique<OwnedCounter>(&destroyed),
                          remote.BindNewPipeAndPassReceiver());
    remote->Add(1);
    base::RunLoop().RunUntilIdle();
    // After a good call the object must still be alive, so its later destruction comes from the
    // close or the bad message.
    EXPECT_FALSE(destroyed) << bad_message;
    if (bad_message) {
      static_cast<Counter::Proxy_*>(remote.get())->SendRaw(5, {});
    } else {
      remote.reset();
    }
    base::RunLoop().RunUntilIdle();
    EXPECT_TRUE(destroyed) << bad_message;
  }
  bool destroyed = false;
  // With no pipe, nothing could end the object's life later, so it is destroyed at once, without a
  // turn of the loop.
  MakeSelfOwnedReceiver(std::make_unique<OwnedCounter>(&destroyed),
                        PendingReceiver<Counter>());
  EXPECT_TRUE(destroyed);
}

TEST_F(BindingsTest, ARegistrysBinderRunsOnItsTaskRunnerAndTheFirstServes) {
  service_manager::BinderRegistry registry;
  std::vector<std::string> calls;
  auto binder = [](std::vector<std::string>* calls, const char* which,
                   PendingReceiver<Counter> receiver) {
    // The question mark flags an invalid receiver, so an entry without one also shows that the
    // pipe arrived.
    calls->push_back(std::string(which) + (receiver.is_valid() ? "" : "?"));
  };
  registry.AddInterface<Counter>(
      base::BindRepeating(binder, &calls, "posted"),
      base::SequencedTaskRunner::GetCurrentDefault());
  // Registers the same interface a second time, without a runner. The earlier binder stays in
  // force, so this one must leave no entry in calls.
  registry.AddInterface<Counter>(base::BindRepeating(binder, &calls, "later"));
  EXPECT_TRUE(registry.CanBindInterface(Counter::Name_));

  Remote<Counter> remote;
  internal::PipeEndpoint end =
      remote.BindNewPipeAndPassReceiver().PassEndpoint();
  ASSERT_TRUE(registry.TryBindInterface(Counter::Name_, &end));
  EXPECT_TRUE(calls.empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"posted"}, calls);

  // The temporary Remote is gone after this statement, but that closes only the far end. A refused
  // bind must leave the near end with the caller.
  internal::PipeEndpoint other =
      Remote<Counter>().BindNewPipeAndPassReceiver().PassEndpoint();
  EXPECT_FALSE(registry.TryBindInterface("other.mojom.Name", &other));
  EXPECT_TRUE(other.is_valid());
}

}  // namespace
}  // namespace mojo
