#include <stddef.h>
#include <stdint.h>

#include <string>

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/engine/sync_cycle.h"
#include "components/sync/engine/sync_cycle_context.h"

namespace {

class BytesConnection : public syncer::ServerConnectionManager {
 public:
  explicit BytesConnection(std::string body) : body_(std::move(body)) {}
  syncer::HttpResponse PostBuffer(const std::string& request,
                                  std::string* response) override {
    *response = body_;
    return {syncer::HttpResponse::SERVER_CONNECTION_OK, 200, 0};
  }

 private:
  const std::string body_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BytesConnection connection(
      std::string(reinterpret_cast<const char*>(data), size));
  syncer::SyncCycleContext context(&connection);
  context.set_account_name("fuzz");
  syncer::SyncCycle cycle(&context, nullptr);
  bool answered = false;
  syncer::PelvaSyncServerCommands::PermanentlyDeleteAccount(
      &cycle, base::BindOnce(
                  [](bool* answered, const syncer::SyncProtocolError&) {
                    *answered = true;
                  },
                  &answered));
  CHECK(answered);
  return 0;
}
