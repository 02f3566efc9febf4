/*
 * Plays the input bytes as the sync server's reply, first to an account deletion and then to a
 * full sync cycle. Both go through one connection that returns the same body to each post, but
 * each has its own cycle context. The deletion must have run its callback by the time the call
 * returns. The outcome of the sync cycle is not compared with anything, so that half finds crashes
 * and failed checks inside the engine.
 */
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/single_thread_task_executor.h"
#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/engine/syncer.h"
#include "components/sync/test/fake_data_type_processor.h"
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
    // Reports a good connection and status 200 whatever the body, even an empty one, so the bytes
    // are not turned away as a transport failure.
    return {syncer::HttpResponse::SERVER_CONNECTION_OK, 200, 0};
  }

 private:
  const std::string body_;
};

// The same bytes as the answer to a cycle's commit of one waiting change
// and to its download, through the chain's worker.
void RunCycle(BytesConnection* connection) {
  // Static, so one executor serves the thread for all later inputs.
  static base::SingleThreadTaskExecutor executor;
  syncer::InstallPelvaSyncEngineHooks();
  syncer::SyncCycleContext context(connection);
  context.set_account_name("fuzz");
  syncer::DataTypeRegistry registry{base::DoNothing()};
  context.set_data_type_registry(&registry);
  auto activation = std::make_unique<syncer::DataTypeActivationResponse>();
  activation->type_processor = std::make_unique<syncer::FakeDataTypeProcessor>();
  // Must come before GetWorker below, which needs the type to be connected.
  registry.ConnectDataType(syncer::DEVICE_INFO, std::move(activation));
  syncer::CommitRequestData change;
  change.entity.set_client_tag_hash("tag");
  // Called for its side effect: it marks the specifics as device info though the message stays
  // empty.
  change.entity.mutable_specifics()->mutable_device_info();
  change.sequence_number = 1;
  // Queued before SyncShare so that the cycle has something to commit.
  registry.GetWorker(syncer::DEVICE_INFO)->EnqueueForCommit({change});
  syncer::SyncCycle cycle(&context, nullptr);
  syncer::SyncProtocolError error;
  syncer::Syncer::SyncShare(&cycle, &error);
  // The registry is declared after the context and so is destroyed first; clearing the pointer
  // keeps the context from holding a dangling one.
  context.set_data_type_registry(nullptr);
}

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
  // The callback writes through a pointer to this stack variable, so it has to run before the
  // function returns.
  CHECK(answered);
  RunCycle(&connection);
  return 0;
}
