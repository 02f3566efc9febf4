// An update client for tests that records each update it is asked for and
// ends it with NONE (posted) without checking anything.
#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_TEST_UPDATE_CLIENT_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_TEST_UPDATE_CLIENT_H_

#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "components/update_client/update_client.h"

namespace pelva_component_updater {

// Update only records and posts, so a test can read calls() right after a request but has to run
// the current sequence before the callback arrives.
class TestUpdateClient : public update_client::UpdateClient {
 public:
  struct Call {
    std::vector<std::string> ids;
    bool is_foreground = false;
  };

  void AddObserver(Observer* observer) override {}
  void RemoveObserver(Observer* observer) override {}
  void Update(const std::vector<std::string>& ids,
              CrxDataCallback crx_data_callback,
              CrxStateChangeCallback crx_state_change_callback,
              bool is_foreground,
              Callback callback) override {
    // Recorded before the reply is posted, so the call is already listed while its callback is
    // pending.
    calls_.push_back({ids, is_foreground});
    // Posting keeps the callback from running inside Update, so the caller is not re-entered. The
    // calling sequence needs a default task runner for this.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE,
        base::BindOnce(std::move(callback), update_client::Error::NONE));
  }
  // False even between Update and its posted callback.
  bool IsUpdating(const std::string& id) const override { return false; }
  bool GetCrxUpdateState(const std::string& id,
                         update_client::CrxUpdateItem* item) const override {
    return false;
  }

  const std::vector<Call>& calls() const { return calls_; }

 private:
  // Private, so a test can't put the client on the stack or delete it directly.
  ~TestUpdateClient() override = default;
  std::vector<Call> calls_;
};

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_TEST_UPDATE_CLIENT_H_
