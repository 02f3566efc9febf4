// A one-method interface written as the interface compiler would, for the
// tests of the bindings and the channel: Add carries a uint32 in a 16-byte
// parameter struct; ordinal 0.
//
// Threading: as any remote and receiver.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_TEST_COUNTER_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_TEST_COUNTER_H_

#include <stdint.h>

#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo::test {

class Counter {
 public:
  static constexpr char Name_[] = "test.mojom.Counter";
  class Proxy_;
  class Stub_;
  virtual ~Counter() = default;
  virtual void Add(uint32_t value) = 0;
};

class Counter::Proxy_ : public Counter {
 public:
  explicit Proxy_(MessageReceiver* sender) : sender_(sender) {}
  void Add(uint32_t value) override {
    internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(16);
    builder.WriteUint32(params + 8, value);
    Message message(0, builder.Take());
    (void)sender_->Accept(&message);
  }
  // Sends whatever bytes the test gives.
  void SendRaw(uint32_t name, std::vector<uint8_t> bytes) {
    Message message(name, std::move(bytes));
    (void)sender_->Accept(&message);
  }

 private:
  MessageReceiver* const sender_;
};

class Counter::Stub_ {
 public:
  static bool Accept(Counter* impl, Message* message) {
    internal::ValidationContext context(message);
    uint32_t size = 0;
    if (message->name() != 0 || !context.ClaimStruct(0, 16, &size)) {
      return false;
    }
    impl->Add(context.ReadUint32(8));
    return true;
  }
};

// Keeps what it was sent; `on_add` runs after each.
class CounterImpl : public Counter {
 public:
  void Add(uint32_t value) override {
    values.push_back(value);
    if (on_add) {
      on_add.Run();
    }
  }
  std::vector<uint32_t> values;
  base::RepeatingClosure on_add;
};

}  // namespace mojo::test

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_TEST_COUNTER_H_
