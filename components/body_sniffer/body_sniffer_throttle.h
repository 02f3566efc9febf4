// A URL-loader throttle that lets body handlers look at the start of a
// response body before the page gets any of it. Handlers that still want the
// response after its head put a BodySnifferURLLoader between the network and
// the page; with none left the response passes untouched, and a download
// ("Content-Disposition: attachment") is never sniffed.
//
//   auto sniffer = std::make_unique<BodySnifferThrottle>(
//       base::SequencedTaskRunner::GetCurrentDefault());
//   sniffer->AddHandler(std::move(handler));
//   throttles.push_back(std::move(sniffer));
//
// Threading: the sequence of `task_runner`, on which the platform runs the
// request's throttles.

#ifndef COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_THROTTLE_H_
#define COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_THROTTLE_H_

#include <memory>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/body_sniffer/body_handler.h"
#include "third_party/blink/public/common/loader/url_loader_throttle.h"

namespace body_sniffer {

class BodySnifferThrottle : public blink::URLLoaderThrottle {
 public:
  explicit BodySnifferThrottle(
      scoped_refptr<base::SequencedTaskRunner> task_runner);
  BodySnifferThrottle(const BodySnifferThrottle&) = delete;
  BodySnifferThrottle& operator=(const BodySnifferThrottle&) = delete;
  ~BodySnifferThrottle() override;

  void AddHandler(std::unique_ptr<BodyHandler> handler);
  size_t handler_count() const { return handlers_.size(); }

  // blink::URLLoaderThrottle:
  void WillStartRequest(network::ResourceRequest* request,
                        bool* defer) override;
  void WillProcessResponse(const GURL& response_url,
                           network::mojom::URLResponseHead* response_head,
                           bool* defer) override;

  // For the sniffing loader: the load this throttle sits in.
  void CancelWithError(int error_code);
  void Resume();

 private:
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
  std::vector<std::unique_ptr<BodyHandler>> handlers_;
  base::WeakPtrFactory<BodySnifferThrottle> weak_factory_{this};
};

}  // namespace body_sniffer

#endif  // COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_THROTTLE_H_
