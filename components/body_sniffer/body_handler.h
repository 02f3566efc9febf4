// What the body sniffer shows a response to: each handler sees the request
// as it leaves, then the response head, then the body read so far, growing
// chunk by chunk, until it has seen enough or acts.
//
//   class MyHandler : public body_sniffer::BodyHandler { ... };
//   throttle->AddHandler(std::make_unique<MyHandler>());
//
// Threading: the sequence of the sniffer that owns the handler.

#ifndef COMPONENTS_BODY_SNIFFER_BODY_HANDLER_H_
#define COMPONENTS_BODY_SNIFFER_BODY_HANDLER_H_

#include <string_view>

class GURL;

namespace network {
struct ResourceRequest;
namespace mojom {
struct URLResponseHead;
}  // namespace mojom
}  // namespace network

namespace body_sniffer {

class BodyHandler {
 public:
  enum class Action {
    // Needs more bytes.
    kContinue = 1,
    // Has seen enough; let the body through.
    kComplete = 2,
    // Has acted (opened another page); stop this load.
    kCancel = 3,
  };

  virtual ~BodyHandler() = default;

  // May change the outgoing request; false drops the handler.
  virtual bool OnRequest(network::ResourceRequest* request) = 0;
  // False drops the handler; setting `defer` holds the response for it.
  virtual bool OnResponse(const GURL& response_url,
                          network::mojom::URLResponseHead* head,
                          bool* defer) = 0;
  // `body` (valid for the call) is every byte read so far; `is_complete`
  // when the network has sent the last one.
  virtual Action OnBodyUpdated(std::string_view body, bool is_complete) = 0;
};

}  // namespace body_sniffer

#endif  // COMPONENTS_BODY_SNIFFER_BODY_HANDLER_H_
