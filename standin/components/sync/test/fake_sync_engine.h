// Test double of the sync engine: initialization and configuration finish
// on the next task (or when the test says), and account deletion answers
// with the records the test scripted (success once the script is empty).
//
//   FakeSyncEngineFactory engines;
//   params.engine_factory = engines.AsFactory();
//   engines.delete_account_results().push_back(failure);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_TEST_FAKE_SYNC_ENGINE_H_
#define STANDIN_COMPONENTS_SYNC_TEST_FAKE_SYNC_ENGINE_H_

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "components/sync/engine/sync_engine.h"

namespace syncer {

class FakeSyncEngineFactory;

class FakeSyncEngine : public SyncEngine {
 public:
  explicit FakeSyncEngine(FakeSyncEngineFactory* factory);
  ~FakeSyncEngine() override;

  void Initialize(SyncEngineHost* host,
                  const CoreAccountInfo& account,
                  const std::string& cache_guid) override;
  void UpdateCredentials(const std::string& access_token) override {
    access_token_ = access_token;
  }
  void ConfigureDataTypes(DataTypeSet types, base::OnceClosure ready) override;
  void ConnectDataType(
      DataType type,
      std::unique_ptr<DataTypeActivationResponse> activation) override {
    connected_types_.Put(type);
  }
  void DisconnectDataType(DataType type) override {
    connected_types_.Remove(type);
  }
  void TriggerRefresh() override {}
  void PermanentlyDeleteAccount(DeleteAccountCallback callback) override;
  void Shutdown() override {}

  // Ends a configuration held back by hold_configuration.
  void FinishConfiguration() {
    if (ready_) {
      std::move(ready_).Run();
    }
  }
  SyncEngineHost* host() const { return host_; }
  const CoreAccountInfo& account() const { return account_; }
  const std::string& cache_guid() const { return cache_guid_; }
  DataTypeSet connected_types() const { return connected_types_; }
  const std::string& access_token() const { return access_token_; }
  DataTypeSet configured_types() const { return configured_types_; }

 private:
  FakeSyncEngineFactory* const factory_;
  SyncEngineHost* host_ = nullptr;
  CoreAccountInfo account_;
  std::string cache_guid_;
  std::string access_token_;
  DataTypeSet connected_types_;
  DataTypeSet configured_types_;
  base::OnceClosure ready_;
  base::WeakPtrFactory<FakeSyncEngine> weak_factory_{this};
};

class FakeSyncEngineFactory {
 public:
  SyncEngineFactory AsFactory();

  // The running engine, or null.
  FakeSyncEngine* engine() const { return engine_; }
  std::deque<SyncProtocolError>& delete_account_results() {
    return delete_account_results_;
  }
  // When each deletion was asked for.
  const std::vector<base::TimeTicks>& delete_account_requests() const {
    return delete_account_requests_;
  }
  void set_hold_configuration(bool hold) { hold_configuration_ = hold; }
  int engines_made() const { return engines_made_; }

 private:
  friend class FakeSyncEngine;

  FakeSyncEngine* engine_ = nullptr;
  std::deque<SyncProtocolError> delete_account_results_;
  std::vector<base::TimeTicks> delete_account_requests_;
  bool hold_configuration_ = false;
  int engines_made_ = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_TEST_FAKE_SYNC_ENGINE_H_
