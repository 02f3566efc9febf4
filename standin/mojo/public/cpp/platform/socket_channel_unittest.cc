#include "mojo/public/cpp/platform/socket_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/lib/test/counter.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace mojo {
namespace {

using test::Counter;
using test::CounterImpl;

// Registry.Register carries a pending remote of Counter, so the registry's
// side calls back over a port the channel opened.
class Registry {
 public:
  static constexpr char Name_[] = "test.mojom.Registry";
  class Proxy_;
  class Stub_;
  virtual ~Registry() = default;
  virtual void Register(PendingRemote<Counter> counter) = 0;
};

class Registry::Proxy_ : public Registry {
 public:
  explicit Proxy_(MessageReceiver* sender) : sender_(sender) {}
  void Register(PendingRemote<Counter> counter) override {
    internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(16);
    builder.AddHandle(params + 8, counter.PassEndpoint());
    Message message(0, builder.Take(), builder.TakeHandles());
    (void)sender_->Accept(&message);
  }

 private:
  MessageReceiver* const sender_;
};

class Registry::Stub_ {
 public:
  static bool Accept(Registry* impl, Message* message) {
    internal::ValidationContext context(message);
    uint32_t size = 0;
    internal::PipeEndpoint counter;
    if (message->name() != 0 || !context.ClaimStruct(0, 16, &size) ||
        !internal::ReadRequiredHandle(&context, 8, &counter)) {
      return false;
    }
    impl->Register(PendingRemote<Counter>(std::move(counter)));
    return true;
  }
};

// Sends each registered counter the number of counters so far.
class RegistryImpl : public Registry {
 public:
  void Register(PendingRemote<Counter> counter) override {
    counters.emplace_back(std::move(counter));
    counters.back()->Add(static_cast<uint32_t>(counters.size()));
  }
  std::vector<Remote<Counter>> counters;
};

// Set by a callback on the test's sequence; Wait() runs tasks until then.
class Flag {
 public:
  base::RepeatingClosure Setter() {
    return base::BindRepeating(&Flag::Set, base::Unretained(this));
  }
  void Wait() {
    if (!set_) {
      base::RunLoop loop;
      quit_ = loop.QuitClosure();
      loop.Run();
    }
  }
  bool is_set() const { return set_; }

 private:
  void Set() {
    set_ = true;
    if (quit_) {
      std::move(quit_).Run();
    }
  }
  bool set_ = false;
  base::OnceClosure quit_;
};

class SocketChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_));
  }
  void TearDown() override {
    for (int fd : fds_) {
      if (fd >= 0) {
        close(fd);
      }
    }
  }

  // A channel over the first socket, its primary end bound to `registry`.
  std::unique_ptr<SocketChannel> ServeRegistry(RegistryImpl* registry,
                                               bool initiator = false) {
    auto [primary, user] = internal::PipeEndpoint::CreatePair();
    registry_receiver_ = std::make_unique<Receiver<Registry>>(
        registry, PendingReceiver<Registry>(std::move(user)));
    registry_receiver_->set_disconnect_handler(
        registry_disconnected_.Setter());
    return SocketChannel::Create(std::exchange(fds_[0], -1), initiator,
                                 std::move(primary),
                                 served_closed_.Setter(),
                                 base::BindRepeating(
                                     [](int* count) { ++*count; },
                                     &served_bad_messages_));
  }

  // Writes raw bytes to the second socket, as a misbehaving process.
  void WriteRaw(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()),
              write(fds_[1], bytes.data(), bytes.size()));
  }

  base::test::TaskEnvironment task_environment_;
  int fds_[2] = {-1, -1};
  std::unique_ptr<Receiver<Registry>> registry_receiver_;
  Flag registry_disconnected_;
  Flag served_closed_;
  int served_bad_messages_ = 0;
};

TEST_F(SocketChannelTest, CallsAndCarriedEndsCrossBothWays) {
  RegistryImpl registry;
  std::unique_ptr<SocketChannel> served = ServeRegistry(&registry);

  Remote<Registry> remote;
  Flag client_closed;
  std::unique_ptr<SocketChannel> client = SocketChannel::Create(
      std::exchange(fds_[1], -1), /*initiator=*/true,
      remote.BindNewPipeAndPassReceiver().PassEndpoint(),
      client_closed.Setter(), base::DoNothing());

  CounterImpl first;
  CounterImpl second;
  Receiver<Counter> first_receiver(&first);
  Receiver<Counter> second_receiver(&second);
  remote->Register(first_receiver.BindNewPipeAndPassRemote());
  remote->Register(second_receiver.BindNewPipeAndPassRemote());
  Flag added;
  second.on_add = added.Setter();
  added.Wait();
  EXPECT_EQ(std::vector<uint32_t>{1}, first.values);
  EXPECT_EQ(std::vector<uint32_t>{2}, second.values);

  // Every end closed on the client's side: both channels close, and the
  // served side's users hear of it.
  remote.reset();
  first_receiver.reset();
  second_receiver.reset();
  served_closed_.Wait();
  client_closed.Wait();
  registry_disconnected_.Wait();
  EXPECT_EQ(0, served_bad_messages_);
}

TEST_F(SocketChannelTest, HangUpDisconnectsEveryEnd) {
  RegistryImpl registry;
  std::unique_ptr<SocketChannel> served = ServeRegistry(&registry);
  close(std::exchange(fds_[1], -1));
  served_closed_.Wait();
  registry_disconnected_.Wait();
  EXPECT_EQ(0, served_bad_messages_);
}

std::vector<uint8_t> RawFrame(std::vector<uint32_t> words) {
  std::vector<uint8_t> bytes;
  for (uint32_t word : words) {
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    }
  }
  return bytes;
}

// Header words: size, version, port, kind, name, payload size, handle
// count, reserved; then the body.
struct MalformedCase {
  const char* what;
  std::vector<uint32_t> words;
};

const MalformedCase kMalformedCases[] = {
    {"version 1", {32, 1, 0, 1, 0, 0, 0, 0}},
    {"size not matching the payload", {32, 0, 0, 0, 0, 8, 0, 0}},
    {"size past the limit", {0x7FFFFFF8, 0, 0, 0, 0, 0x7FFFFFD8, 0, 0}},
    {"unknown kind", {32, 0, 0, 2, 0, 0, 0, 0}},
    {"closed-port frame with a payload", {40, 0, 0, 1, 0, 8, 0, 0, 0, 0}},
    {"port never opened", {32, 0, 7, 1, 0, 0, 0, 0}},
    {"handle of the reader's parity", {40, 0, 0, 0, 0, 0, 1, 0, 1, 0}},
    {"handle port 0", {40, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"handles not rising", {40, 0, 0, 0, 0, 0, 2, 0, 4, 2}},
};

class SocketChannelMalformedTest
    : public SocketChannelTest,
      public testing::WithParamInterface<MalformedCase> {};

TEST_P(SocketChannelMalformedTest, EndsTheChannelAsABadMessage) {
  SCOPED_TRACE(GetParam().what);
  RegistryImpl registry;
  // The served side opens odd ports, so even ones are the writer's.
  std::unique_ptr<SocketChannel> served =
      ServeRegistry(&registry, /*initiator=*/false);
  WriteRaw(RawFrame(GetParam().words));
  served_closed_.Wait();
  registry_disconnected_.Wait();
  // The report was posted before the close.
  EXPECT_EQ(1, served_bad_messages_);
  EXPECT_TRUE(registry.counters.empty());
}

// Printed as the description alone, so that tests keep their names between
// runs.
void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.what;
}

INSTANTIATE_TEST_SUITE_P(Frames,
                         SocketChannelMalformedTest,
                         testing::ValuesIn(kMalformedCases));

TEST_F(SocketChannelTest, RefusedMessageClosesItsPortAndIsReported) {
  RegistryImpl registry;
  std::unique_ptr<SocketChannel> served = ServeRegistry(&registry);
  // A well-framed message on port 0 whose payload is no Register call.
  WriteRaw(RawFrame({40, 0, 0, 0, 0, 8, 0, 0, 0xFFFF, 0}));
  // Its only port closed with the refusing end, so the channel closes too.
  served_closed_.Wait();
  EXPECT_EQ(1, served_bad_messages_);
  EXPECT_FALSE(registry_disconnected_.is_set());
}

}  // namespace
}  // namespace mojo
