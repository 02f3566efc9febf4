// Message receivers for wire tests: one keeps what a proxy would send (with
// a request id for each call that waits for a reply, unless told to leave
// calls as the proxy built them), one keeps what reaches a pipe end.
//
//   mojo::test::RecordingSender sender;
//   PageHandlerProxy proxy(&sender);
//   proxy.GetThing(callback);  // sender.messages[0], sender.responders[0]
//
//   mojo::test::RecordingSender bare(
//       mojo::test::RecordingSender::RequestIds::kLeave);
//
// Threading: the test's.

#ifndef STANDIN_MOJO_PUBLIC_CPP_TEST_SUPPORT_RECORDING_RECEIVERS_H_
#define STANDIN_MOJO_PUBLIC_CPP_TEST_SUPPORT_RECORDING_RECEIVERS_H_

#include <memory>
#include <utility>
#include <vector>

#include "mojo/public/cpp/bindings/message.h"

namespace mojo::test {

class RecordingSender : public MessageReceiverWithResponder {
 public:
  // kGive numbers each call that waits for a reply as a pipe end would;
  // kLeave keeps the call unmarked, as its proxy built it.
  enum class RequestIds { kGive, kLeave };

  RecordingSender() = default;
  explicit RecordingSender(RequestIds ids) : ids_(ids) {}

  bool Accept(Message* message) override {
    messages.push_back(std::move(*message));
    return true;
  }
  bool AcceptWithResponder(Message* message,
                           std::unique_ptr<MessageReceiver> responder) override {
    if (ids_ == RequestIds::kGive) {
      message->set_expects_response(responders.size() + 1);
    }
    responders.push_back(std::move(responder));
    return Accept(message);
  }
  std::vector<Message> messages;
  std::vector<std::unique_ptr<MessageReceiver>> responders;

 private:
  RequestIds ids_ = RequestIds::kGive;
};

class Collector : public MessageReceiver {
 public:
  bool Accept(Message* message) override {
    messages.push_back(std::move(*message));
    return true;
  }
  std::vector<Message> messages;
};

}  // namespace mojo::test

#endif  // STANDIN_MOJO_PUBLIC_CPP_TEST_SUPPORT_RECORDING_RECEIVERS_H_
