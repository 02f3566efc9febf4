// The body sniffer under chunkings the fuzzer picks: the first two bytes
// set the network's pipe capacity, the next two how much the handler wants
// to see, and each following byte the length of the next network chunk
// (0: the rest), whose bytes follow it. Whatever the chunking, the page gets
// exactly the network's bytes, with the completion after the last one.

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/body_sniffer/body_handler.h"
#include "components/body_sniffer/test/sniffer_test_rig.h"
#include "net/base/net_errors.h"

namespace {

class PrefixHandler : public body_sniffer::BodyHandler {
 public:
  explicit PrefixHandler(size_t enough) : enough_(enough) {}
  bool OnRequest(network::ResourceRequest*) override { return true; }
  bool OnResponse(const GURL&,
                  network::mojom::URLResponseHead*,
                  bool* defer) override {
    *defer = true;
    return true;
  }
  Action OnBodyUpdated(std::string_view body, bool is_complete) override {
    return is_complete || body.size() >= enough_ ? Action::kComplete
                                                 : Action::kContinue;
  }

 private:
  const size_t enough_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::test::TaskEnvironment* env = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    return new base::test::TaskEnvironment();
  }();
  (void)env;
  if (size < 4) {
    return 0;
  }
  const size_t capacity = 1 + ((data[0] << 8 | data[1]) % 65536);
  const size_t enough = 1 + (data[2] << 8 | data[3]);
  std::string body;
  std::vector<std::string> chunks;
  for (size_t at = 4; at < size;) {
    size_t length = data[at++];
    if (length == 0 || length > size - at) {
      length = size - at;
    }
    if (length == 0) {
      break;
    }
    chunks.emplace_back(reinterpret_cast<const char*>(data + at), length);
    body.append(chunks.back());
    at += length;
  }

  {
    body_sniffer::test::Rig rig;
    std::vector<std::unique_ptr<body_sniffer::BodyHandler>> handlers;
    handlers.push_back(std::make_unique<PrefixHandler>(enough));
    rig.Load(std::move(handlers));
    rig.network.RespondInChunks(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", std::move(chunks),
        capacity);
    base::RunLoop().RunUntilIdle();
    if (rig.client.error_code != net::OK || rig.client.responses != 1 ||
        rig.client.body != body || !rig.client.body_ended_at_completion) {
      std::abort();
    }
  }
  return 0;
}
